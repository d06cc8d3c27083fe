/*
 * Measures text as the set character width times the count of UTF-8 code points.
 */
#include "support/recorded_drawing.h"

#include "runtime/utf8.h"

namespace merivane::testing {

double TextMetrics::width(const std::string& utf8) const {
    return charWidth * static_cast<double>(utf8Length(utf8));
}

}  // namespace merivane::testing
