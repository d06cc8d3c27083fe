/*
 * Keeps callbacks under ever-increasing ids. notify works from a snapshot of the ids, so callbacks
 * may change the list while it runs.
 */
#include "ui/observers.h"

#include <algorithm>

namespace merivane {

int Observers::subscribe(std::function<void()> callback) {
    const int id = nextId_++;
    entries_.emplace_back(id, std::move(callback));
    return id;
}

void Observers::unsubscribe(int id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
}

void Observers::notify() const {
    // Ids are copied first because an unsubscribe erases from entries_, which would invalidate an
    // iterator over it; a callback subscribed during notify is not called this round.
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const auto& entry : entries_) {
        ids.push_back(entry.first);
    }
    for (int id : ids) {
        // Each id is looked up afresh, so an entry removed by an earlier callback is skipped.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it != entries_.end()) {
            // A copy: the callback may unsubscribe itself while it runs.
            const auto callback = it->second;
            callback();
        }
    }
}

}  // namespace merivane
