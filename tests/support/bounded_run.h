#pragma once
// Runs a piece of a test that reads a pipe, bounded in time, in the test's
// own process: a read that blocks on the pipe is set free again, so that
// the test fails instead of hanging, and the program's state can be looked
// at afterwards.

#include <chrono>
#include <filesystem>
#include <functional>

namespace merivane::testing {

// Runs work on a thread of its own and waits for it at most limit. Work
// still running then is blocked on the pipe (in its open or its read): the
// pipe is opened for writing and closed again, which lets a blocked open
// return and ends a read at the end of the file, until the work ends.
// Returns whether work ended within limit; an exception it throws is thrown
// here. Work that will not end even so aborts the test's process, which
// reports the hang.
bool EndsInTime(const std::function<void()>& work, const std::filesystem::path& pipe,
                std::chrono::milliseconds limit);

}  // namespace merivane::testing
