#pragma once
// The board's date and time boxes read as an instant in universal time. The
// day, hour, minute and second must each be a number as a whole: blanks
// around, an optional sign, digits with at most one ".", an optional
// exponent. An empty day (nothing but blanks) is day 0, the last day of the
// month before; an empty hour, minute or second is refused. The year and the
// month read as their leading numbers, 0 when none leads.

#include <optional>
#include <string>

#include "declination/eq_tempo.h"

namespace merivane {

struct DateTimeTexts {
    std::string day, month, year;
    std::string hours, minutes, seconds;
};

// Nothing when a box is refused, a number beyond double range included.
std::optional<UtInstant> ReadUtInstant(const DateTimeTexts& texts);

}  // namespace merivane
