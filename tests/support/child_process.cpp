/*
 * Runs a piece of test work in a forked child and collects the string it returns over a pipe.
 * StartChild creates the pipe, forks, and keeps the read end and the pid in a RunningChild. The
 * child writes work's result, or an exception's message, and leaves with _exit. RunningChild::wait
 * reads until the child closes the pipe or a deadline passes, kills a child still running, and
 * reaps it with waitpid. The destructor kills and reaps a child never waited for, and
 * LimitFileSize sets the process's file-size limit for use inside a child.
 */
#include "support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <utility>

namespace merivane::testing {

namespace {

// Loops because write may take only part of the text. EINTR is retried, and any other error or a
// zero-byte write ends the loop.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

// Reads the child's answer until it closes its end, or until the deadline.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::string& text) {
    // Each poll waits only the milliseconds left before the deadline. The result is true only when
    // read returns 0 (the writer closed its end) and false on timeout or an error.
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return false;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

// Returns {-1, -1} when the pipe or the fork fails; wait on such a child returns a default
// ChildOutcome with answered false.
RunningChild StartChild(const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {-1, -1};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {-1, -1};
    }
    // The child keeps only the write end. An exception's message is still sent, prefixed with
    // "exception: ", but status 1 leaves answered false.
    if (child == 0) {
        ::close(channel[0]);
        int status = 0;
        try {
            WriteAll(channel[1], work());
        } catch (const std::exception& error) {
            WriteAll(channel[1], std::string("exception: ") + error.what());
            status = 1;
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    // The parent's copy of the write end must be closed, or the read would never see end of file
    // after the child exits.
    return {child, channel[0]};
}

// The moved-from object gets -1 for both, so its destructor neither kills nor waits.
RunningChild::RunningChild(RunningChild&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), channel_(std::exchange(other.channel_, -1)) {}

// wait with a zero limit reads nothing, then closes the channel, kills again and reaps the child,
// so no zombie is left.
RunningChild::~RunningChild() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait(std::chrono::milliseconds(0));
    }
}

// pid_ is -1 after a failed start or an earlier wait, so a second call returns a default outcome.
ChildOutcome RunningChild::wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) {
        return {};
    }
    ChildOutcome outcome;
    const bool closed =
        ReadUntilClosed(channel_, std::chrono::steady_clock::now() + limit, outcome.answer);
    ::close(channel_);
    // Without the kill, the waitpid below would block on a child that is still running.
    if (!closed) {
        ::kill(pid_, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // The child must have closed the pipe, exited normally and exited with status 0.
    outcome.answered = closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

// The temporary's pid_ is -1 after wait, so its destructor has nothing to kill.
ChildOutcome RunInChild(const std::function<std::string()>& work, std::chrono::milliseconds limit) {
    return StartChild(work).wait(limit);
}

// Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the process.
// Only the soft limit (rlim_cur) is changed.
void LimitFileSize(std::uintmax_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace merivane::testing
