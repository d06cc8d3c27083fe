#include "declination/board_date_time.h"

#include <cmath>

#include "runtime/number_reader.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

bool Whole(double x) {
    return std::floor(x) == x;
}

// Whether the year (a whole number, 0 is 1 BC) has a 29 February: Julian
// before 1582, as the Julian day's formula takes the dates before 1582
// October 15, and Gregorian after (1582 is no leap year in either).
bool LeapYear(double year) {
    const bool fourth = std::fmod(year, 4) == 0;
    if (year < 1582) {
        return fourth;
    }
    return fourth && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
}

int DaysInMonth(int month, double year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

bool InTheCalendar(const UtInstant& t) {
    if (!Whole(t.anno) || !Whole(t.mese) || t.mese < 1 || t.mese > 12) {
        return false;
    }
    // Day 0 would be carried back into the last day of the month before.
    const bool day = Whole(t.giorno) && t.giorno >= 1 &&
                     t.giorno <= DaysInMonth(static_cast<int>(t.mese), t.anno);
    const auto within = [](double x, double end) { return x >= 0 && x < end; };
    return day && within(t.ore, 24) && within(t.minuti, 60) && within(t.secondi, 60);
}

}  // namespace

std::optional<UtInstant> ReadUtInstant(const DateTimeTexts& texts) {
    try {
        UtInstant instant;
        instant.anno = Val(texts.year);
        instant.mese = Val(texts.month);
        instant.giorno = NumberText(texts.day);
        instant.ore = NumberText(texts.hours);
        instant.minuti = NumberText(texts.minutes);
        instant.secondi = NumberText(texts.seconds);
        if (!InTheCalendar(instant)) {
            return std::nullopt;
        }
        return instant;
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace merivane
