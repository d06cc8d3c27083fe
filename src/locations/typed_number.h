#pragma once
// The number a text box of the main window holds, as the world drawings read
// their boxes.

#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "ui/text_box.h"

namespace merivane {

// The leading number of the box's text; 0 when none leads or when it does
// not fit a double ("1e999"), so that no text can stop a drawing.
inline double TypedNumber(const TextBox& box) {
    double value = 0;
    Attempt([&] { value = Val(box.text()); });
    return value;
}

}  // namespace merivane
