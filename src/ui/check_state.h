#pragma once
// The states a check box holds (CheckBox::value), for code that reads or
// writes one through a record of the boxes without seeing the box itself.

namespace merivane {

struct CheckState {
    static constexpr int kUnticked = 0;
    static constexpr int kTicked = 1;
    static constexpr int kGreyed = 2;
};

}  // namespace merivane
