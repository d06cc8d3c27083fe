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

// A child process running a piece of work, which the test waits for; one
// not waited for is killed when this is destroyed.
class RunningChild {
public:
    RunningChild(int pid, int channel) : pid_(pid), channel_(channel) {}
    RunningChild(RunningChild&& other) noexcept;
    RunningChild& operator=(RunningChild&&) = delete;
    ~RunningChild();
    // Waits at most limit for the text the work returns (once).
    ChildOutcome wait(std::chrono::milliseconds limit);

private:
    int pid_ = -1;  // none once waited for
    int channel_ = -1;
};

// Starts work in a forked child. The child ends without running destructors
// or exit handlers, so nothing of the parent (its temporary folders, its
// output) is touched.
RunningChild StartChild(const std::function<std::string()>& work);

// Runs work in a forked child and waits at most limit for the text it
// returns.
ChildOutcome RunInChild(const std::function<std::string()>& work, std::chrono::milliseconds limit);

// For a child: no file of the process grows past bytes, and a write past
// the limit fails instead of ending the process, as in the program, which
// ignores the signal too.
void LimitFileSize(std::uintmax_t bytes);

}  // namespace merivane::testing
