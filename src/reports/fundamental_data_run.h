#pragma once
// What the two halves of the fundamental-data report share: the quantities
// of one run that the second half (day-line cuts and equinoctial hour table)
// reads from the first.

#include <string>

#include "reports/run_value.h"

namespace merivane {

class RunContext;
class ReportOutput;

struct FundamentalRun {
    std::string unit;  // " m" or " mm", after every printed length
    // Read from the boxes: radians, and the orthostyle in the typed unit.
    RunValue phi, D, i, a;
    int s = 1;  // the latitude's sign
    // A latitude of 0 typed: phi then holds 1e-7, just off the equator.
    bool equator = false;
    // Derived: the substyle hour angle (radians) and the horizon ordinate.
    RunValue tau, horizon;

    // The latitude of the plane as typed, radians: 0 itself on the equator,
    // for the angles the report prints, which the stand-in would leave a
    // ten-millionth of a radian off.
    double planeLatitude() const { return equator ? 0 : Need(phi); }
};

// The fundamental data from the place to the maker's line; returns what the
// second half needs.
FundamentalRun WriteDialFundamentals(const RunContext& run, ReportOutput& out);

// The second half: the day-line cuts of a vertical wall, the equinoctial
// hour table and the maker's line.
void WriteDayLineCutsAndHourTable(const RunContext& run, ReportOutput& out,
                                  const FundamentalRun& fundamentalRun);

}  // namespace merivane
