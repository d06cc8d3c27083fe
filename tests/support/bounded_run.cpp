#include "support/bounded_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace merivane::testing {

namespace {

using Clock = std::chrono::steady_clock;

// How long the pipe is set free again and again before the work is given up.
constexpr auto kReleaseTime = std::chrono::seconds(10);

bool WaitFor(const std::atomic<bool>& done, Clock::time_point until) {
    while (!done && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done;
}

// A writer that comes and goes: a reader blocked opening the pipe goes on,
// and one blocked reading it finds the end of the file.
void ReleaseOnce(const std::filesystem::path& pipe) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace

bool EndsInTime(const std::function<void()>& work, const std::filesystem::path& pipe,
                std::chrono::milliseconds limit) {
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread runner([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    const bool inTime = WaitFor(done, Clock::now() + limit);
    const Clock::time_point giveUp = Clock::now() + kReleaseTime;
    while (!done && Clock::now() < giveUp) {
        ReleaseOnce(pipe);
        WaitFor(done, Clock::now() + std::chrono::milliseconds(20));
    }
    if (!done) {
        std::fprintf(stderr, "the work still hangs on %s: test aborted\n", pipe.c_str());
        std::abort();
    }
    runner.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return inTime;
}

}  // namespace merivane::testing
