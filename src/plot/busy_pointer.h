#pragma once
// The hourglass over the whole screen for as long as a routine of the plot
// control runs; the normal pointer comes back however it ends.

#include "ui/platform.h"

namespace merivane {

class BusyPointer {
public:
    explicit BusyPointer(Platform& platform) : platform_(platform) {
        platform_.setBusyPointer(true);
    }
    ~BusyPointer() { platform_.setBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Platform& platform_;
};

}  // namespace merivane
