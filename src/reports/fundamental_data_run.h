#pragma once
// What the two halves of the fundamental-data report share: the quantities
// of one run that the second half (day-line cuts and equinoctial hour table)
// reads from the first.

#include <optional>
#include <string>

#include "reports/run_value.h"
#include "reports/substyle_angles.h"

namespace merivane {

class RunContext;
class ReportOutput;

struct FundamentalRun {
    std::string unit;  // " m" or " mm", after every printed length
    // Read from the boxes: radians, and the orthostyle in the typed unit.
    RunValue phi, D, i, a;
    // A latitude of 0 typed: phi then holds 1e-7, just off the equator.
    bool equator = false;
    // Derived: the substyle's time, none where the plane has no substyle
    // (known once the plane could be read), and the horizon ordinate.
    bool substyleKnown = false;
    std::optional<SubstyleTime> substyle;
    RunValue horizon;

    // The latitude of the plane as typed, radians: 0 itself on the equator,
    // for the angles the report prints, which the stand-in would leave a
    // ten-millionth of a radian off.
    double planeLatitude() const { return equator ? 0 : Need(phi); }
    // The substyle's hour angle, radians: RunTimeError where this run has
    // none.
    double tau() const {
        if (!substyle) {
            throw RunTimeError(RunTimeErrorKind::Other, "No substyle in this run");
        }
        return substyle->hourAngle();
    }
};

// The fundamental data from the place to the maker's line; returns what the
// second half needs.
FundamentalRun WriteDialFundamentals(const RunContext& run, ReportOutput& out);

// The second half: the day-line cuts of a vertical wall, the equinoctial
// hour table and the maker's line.
void WriteDayLineCutsAndHourTable(const RunContext& run, ReportOutput& out,
                                  const FundamentalRun& fundamentalRun);

}  // namespace merivane
