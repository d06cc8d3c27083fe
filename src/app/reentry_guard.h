#pragma once
// Marks a handler as running for the length of a scope, so that the changes
// it makes to its own controls (whose handlers would run it, or a neighbour,
// again) can be told apart from a change by the user.

namespace merivane {

class ReentryGuard {
public:
    explicit ReentryGuard(bool& running) : running_(running) { running_ = true; }
    ~ReentryGuard() { running_ = false; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

private:
    bool& running_;
};

}  // namespace merivane
