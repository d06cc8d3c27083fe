#pragma once
// Runs a piece of a test in a child process of its own (fork), bounded in
// time: a child may take a file-size limit or a mount that the test process
// must not, and one that hangs (on a pipe) is killed rather than the test.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace merivane::testing {

struct ChildOutcome {
    // False when the child was still running at the time limit (it is then
    // killed) or ended without answering.
    bool answered = false;
    // What work returned in the child.
    std::string answer;
};

// Runs work in a forked child and waits at most limit for the text it
// returns. The child ends without running destructors or exit handlers, so
// nothing of the parent (its temporary folders, its output) is touched.
ChildOutcome RunInChild(const std::function<std::string()>& work, std::chrono::milliseconds limit);

// For a child: no file of the process grows past bytes, and a write past
// the limit fails instead of ending the process, as in the program, which
// ignores the signal too.
void LimitFileSize(std::uintmax_t bytes);

}  // namespace merivane::testing
