#pragma once
// A list of change callbacks: a view subscribes to a control or a form and is
// told, with no detail, that something about it changed, so it repaints.

#include <functional>
#include <utility>
#include <vector>

namespace merivane {

class Observers {
public:
    // Returns an id for unsubscribe; ids are never reused.
    int subscribe(std::function<void()> callback);
    void unsubscribe(int id);
    // Calls every callback subscribed when the call starts and still
    // subscribed when its turn comes, so a callback may unsubscribe itself or
    // another one.
    void notify() const;

private:
    std::vector<std::pair<int, std::function<void()>>> entries_;
    int nextId_ = 1;
};

}  // namespace merivane
