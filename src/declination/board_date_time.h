#pragma once
// The board's date and time boxes read as an instant in universal time. The
// day, hour, minute and second must each be a number as a whole: blanks
// around, an optional sign, digits with at most one ".", an optional
// exponent; an empty box is refused. The year and the month read as their
// leading numbers, 0 when none leads.
//
// The instant must be one of the calendar and the clock: a whole year, a
// whole month from 1 to 12, a whole day from 1 up to the length of its month
// (29 February only in a leap year: every fourth year before 1582, when the
// computation's calendar is Julian; then also not the century years but
// every fourth of them), an hour from 0 to below 24, a minute and a second
// from 0 to below 60. Day 32 would be carried into the next month, day 0
// into the month before and hour 24 into the next day, another instant than
// the one meant.

#include <optional>
#include <string>

#include "declination/eq_tempo.h"

namespace merivane {

struct DateTimeTexts {
    std::string day, month, year;
    std::string hours, minutes, seconds;
};

// Nothing when a box is refused, a number beyond double range included, or
// when the instant is not one of the calendar.
std::optional<UtInstant> ReadUtInstant(const DateTimeTexts& texts);

}  // namespace merivane
