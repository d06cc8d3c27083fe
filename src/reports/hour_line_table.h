#pragma once
// The two tables of the hour-line reports of a vertical wall and of an
// inclined plane: a row for every part of an hour, with where its hour line
// crosses the chosen lines and how far along it from the centre the day
// lines and the equinoctial line lie. The two reports take their rows from
// different planes and print their day-line columns by opposite sign rules;
// the rest of a table is the same. (The latitude-0 report has other columns
// and writes its own tables.)

#include <functional>

#include "reports/hour_line_frame.h"
#include "reports/hour_line_geometry.h"
#include "reports/hour_line_headers.h"
#include "reports/report_output.h"
#include "reports/run_value.h"

namespace merivane {

class RunContext;

// The sign rule of the day-line columns: which solstice line a row's first
// distance runs to on the side `side` +1 of the table. The wall's tables
// put the summer line (the day line of +delta) there, the inclined plane's
// the winter line (-delta); a side of -1 swaps them. The header names the
// summer column first where the style's elevation takes the rule's sign:
// positive on the wall, negative on the inclined plane; the day line of
// +delta is the summer's where the rows hold the real place's summer sun
// there (HourLineTableSpec::summerOnDrawing), the winter's otherwise.
enum class FirstDayLine { Summer, Winter };

// The row of one hour angle, as the report's plane gives it; each part
// throws RunTimeError where this run has no value.
struct HourLineRow {
    // The angle at the centre between the polar style and the hour line
    // (StyleHourLineAngle), radians.
    std::function<double()> styleAngle;
    // The hour line through the centre.
    std::function<HourLineSlope()> slope;
    // What of the row lies at infinity, its first distance running to the
    // day line of `firstDeclination` (radians).
    std::function<RowAtInfinity(double firstDeclination)> atInfinity;
};

// What one report's tables are made of.
struct HourLineTableSpec {
    HourLineReport report = HourLineReport::Vertical;
    FirstDayLine firstDayLine = FirstDayLine::Summer;
    // How table 1 prints the differences between its distances; table 2
    // prints them signed.
    Differences firstTableDifferences = Differences::Absolute;
    int styleSide = 0;          // the sign of the style's elevation, 0 where it has none
    int side = 1;               // +1 or -1, the side the rows' day lines are taken on
    double delta = 0;           // the day line's declination, radians
    double sunDeclination = 0;  // the same in degrees, as table 1 prints it
    bool styleInPlane = false;
    // The crossings are taken through the suns' shadows, not the centre: the
    // style lies in the plane, or the centre too far for its digits.
    bool throughShadows = false;
    RunValue p;  // the polar style's length, from the centre to the tip
    RunValue centreX, centreY;
    // Degrees added to a row's t for the hour angle whose hour line is the
    // meridian line (IsMeridianHourAngle).
    double meridianOffset = 0;
    // The row of t: degrees, noon 0, morning positive, as in TableRange.
    std::function<HourLineRow(double t)> row;
    // The sign of the declination at which the rows hold the real place's
    // summer sun (RealSky::summerOnDrawing of the sky the rows take).
    int summerOnDrawing = 1;
};

// Table 1 or 2 of a report, in the present colour: its header, then a row
// for every part of an hour from range.tFirst to range.tLast, crossing the
// chosen lines x0 and y0 (table 1) or x1 and y1 (table 2).
void WriteHourLineTable(const RunContext& run, ReportOutput& out, const HourLineTableSpec& spec,
                        const TableRange& range, int table);

}  // namespace merivane
