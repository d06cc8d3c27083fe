#pragma once
// What the three hour-line reports of Form2 print alike: the header lines
// and rows of their two tables, and after the tables the centre data, the
// style angles, the centre, the substyle's true time, the summary of the
// inputs, the legend, the method and the footer with the date and time.
// Each report computes its own geometry and fills a FrameValues; a value
// its run did not compute is left empty and its item is left out, with its
// label; one at infinity (the centre of a plane that holds the polar style)
// prints "inf".

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "geometry/plane_point.h"
#include "geometry/shadow_point.h"
#include "reports/hour_line_geometry.h"
#include "reports/hour_line_headers.h"
#include "reports/report_output.h"
#include "reports/run_value.h"
#include "runtime/checked_math.h"

namespace merivane {

class RunContext;

// The hours typed in the main window, held to the day, as the hour angles
// of the tables: t from tFirst (the end hour) up to tLast (the start hour),
// degrees, noon 0, morning positive.
struct TableRange {
    double tFirst = 0, tLast = 0;
};
TableRange ReadTableRange(const RunContext& run);

// The three header lines of table 1 or 2 of a report, in the present colour;
// under table 1's, the report's line for a dial drawn as its northern twin.
void PrintHourLineHeader(const RunContext& run, ReportOutput& out, HourLineReport report, int table,
                         bool seFirst);

// One row: the hour (12 - t/15 with two decimals), the abscissa where the
// hour line meets y = yL, yL, xL, the ordinate text where it meets x = xL,
// then each further cell at the next print zone.
Items HourRowItems(double t, const std::string& xText, double yL, double xL,
                   const std::string& yText, const std::vector<PrintItem>& cells);

// A number item, or " inf " for a value at infinity.
PrintItem NumberOrInfinity(double value);

// The cells of a row. value() gives the number (kAtInfinity where the lines
// it crosses run parallel) or throws RunTimeError where this run has none.
// A cut cell is the number cut to four decimals; its text form is that
// number joined as in a text.
// `scale`, where given, is the size of the terms a value is formed from,
// beside which the cut judges the rounded pi's residue (Cut).
using CutScale = std::function<double(double value)>;
PrintItem CutCell(const std::function<double()>& value);
std::string CutText(const RunContext& run, const std::function<double()>& value,
                    const std::string& atInfinity = "inf", const CutScale& scale = {});
// The abscissa of the first table's rows: the cut number with ".0000".
std::string CutFixedText(const std::function<double()>& value,
                         const std::string& atInfinity = "inf", const CutScale& scale = {});

// What of a row lies at infinity: the hour line itself (then every crossing
// and distance of the row), or parallel to the chosen lines; and its points
// on the day lines of its first and second distance and on the equinoctial
// line, where their suns' rays run along the plane.
struct RowAtInfinity {
    LineOnPlane line;
    bool first = false, second = false, equinox = false;
    // The cosine between the equinox sun's rays and the plane's normal.
    double equinoxAcross = 0;
};

// The row of the sun's hour angle t (radians, afternoon positive) on
// `plane`, whose first distance runs to the day line of `firstDeclination`
// and its second to that of -firstDeclination (radians).
RowAtInfinity RowAtInfinityOf(const ShadowPlane& plane, double t, double firstDeclination);

// How a row prints the differences between its distances: signed, all in
// absolute value, or the first signed and the two from the equinoctial line
// in absolute value.
enum class Differences { Signed, Absolute, AbsoluteFromEquinox };

// Which solstice line's distance a row prints first: the column headed
// "se-si" holds the summer line's distance less the winter line's whichever
// comes first.
enum class FirstDistance { Summer, Winter };

// The distance cells of a row: the two day lines and the equinoctial line,
// then their differences; then `declination` when given. On a plane that
// holds the polar style `alongStyle` is given: the three distances print
// "inf" and the differences are the ones it gives, printed as `differences`
// asks.
// `lengths` throws RunTimeError where this run has none. A distance to a
// point at infinity (`far`) prints "inf", and so does every difference with
// it.
std::vector<PrintItem> DistanceCells(const std::function<ShadowLengths()>& lengths,
                                     const std::function<LengthDifferences()>& alongStyle,
                                     Differences differences, FirstDistance firstDistance,
                                     const RunValue& declination, const RowAtInfinity& far = {});

// A chosen line: level (y = yL) or upright (x = xL).
enum class ChosenLine { Level, Upright };

// Where a row's hour line crosses a chosen horizontal line y = yL and a
// vertical one x = xL: kAtInfinity where it runs parallel to it; each
// throws RunTimeError where this run has no value.
struct HourLineCrossings {
    std::function<double(double yL)> abscissaAt;
    std::function<double(double xL)> ordinateAt;
    // The centre the line runs through; none where it runs through the
    // shadows instead.
    std::function<PlanePoint()> centre;
    // The size of the terms a crossing with the chosen line `line` at `at`
    // (yL or xL) is formed from (CrossingScale); none (1) without a centre.
    CutScale scaleOn(ChosenLine line, double at) const;
};
// The size of the terms a crossing of an hour line through `centre` with a
// chosen line is formed from, beside which the cut judges its residue: the
// centre's distance from the foot (PointScale), or, where larger, how far
// the crossing moves along the chosen line for each radian the hour line
// turns about the centre, r / sin(alpha) = r^2 / h, r the crossing's
// distance from the centre, alpha the angle between the lines and h the
// centre's distance from the chosen line. The rounded pi turns the hour
// line by a residue of a radian, which a line meeting the chosen one at a
// grazing angle carries far along it.
double CrossingScale(const PlanePoint& centre, const PlanePoint& crossing, ChosenLine line);
// The hour line through the dial centre with its slope.
HourLineCrossings ThroughCentre(const std::function<PlanePoint()>& centre,
                                const std::function<HourLineSlope()>& slope);
// The hour line through the tip's shadows of its suns (`line`, orthostyle
// `style`): on a plane that holds the polar style, whose centre lies at
// infinity while its hour lines do not.
HourLineCrossings ThroughShadows(const LineOnPlane& line, double style);

// A row of a table whose hour lines run through the centre: where the hour
// line crosses y = yL (the cut number with ".0000") and x = xL ("inf" on
// the upright hour line, `meridian`), then `cells`. Each crossing prints
// "inf" where `line` lies parallel to its chosen line or at infinity.
Items CentreHourRow(const RunContext& run, double t, double xL, double yL, bool meridian,
                    const HourLineCrossings& crossings, const std::vector<PrintItem>& cells,
                    const LineOnPlane& line = {});

// One line made of parts, each a run of items with its leading separator; a
// part that cannot be computed is left out, a line left without parts is not
// printed, and the line always ends.
using LinePart = std::function<Items()>;
void PrintParts(ReportOutput& out, std::initializer_list<LinePart> parts);

// A line of the equinoctial and substyle blocks: the chosen line's label
// (translated) with its value, then at the next zone the crossing's label
// with the item crossing() gives (a number, or "inf"; it throws where this
// run has none, and the line then ends after the chosen line).
void PrintBlockLine(const RunContext& run, ReportOutput& out, const char* chosenLabel,
                    double chosen, const char* crossingLabel,
                    const std::function<PrintItem()>& crossing);

// What the lines after the tables print. Angles in radians.
struct FrameValues {
    RunValue CM, CG, CP, MS;  // distances from the centre; MS from M to S
    RunValue PM;              // from P to M
    RunValue sigma, epsilon;  // substyle angle, elevation of the polar style
    RunValue centreX, centreY;
    RunValue assostilo;             // length of the polar style
    bool centreAtInfinity = false;  // the plane holds the polar style
    // ... along an upright trace, the line x = 0: the centre's abscissa is 0.
    bool centreOnUprightTrace = false;
    bool zoneBeforeGP = true;          // the centre line moves to a zone before "GP = "
    double longitude = 0;              // degrees, as the summary prints it
    double sunDeclination = 0;         // degrees, as the summary prints it
    bool zoneBeforeAssostilo = false;  // the summary moves to a zone before ", assostilo "
};

// The frame's values of a plane whose geometry holds the centre, the
// distances from it and the style (InclinedHourLines, WallHourLines).
template <class Geometry>
FrameValues CentreFrameValues(const Geometry& g) {
    FrameValues v;
    v.CM = g.CM;
    v.CG = g.CG;
    v.CP = g.CP;
    v.MS = g.MS;
    Compute(v.PM, [&] { return Checked(std::tan(Need(g.sigma)) * Need(g.CP)); });
    v.sigma = g.sigma;
    v.epsilon = g.epsilon;
    v.centreX = g.centreX;
    v.centreY = g.centreY;
    v.assostilo = g.p;
    return v;
}

// PM and MS of a plane that holds the polar style, whose centre lies at
// infinity along the style's trace: P is the foot. Only where that trace
// runs upright does a vertical line run through the centre (the trace
// itself, x = 0): the hour line of the sun at hour angle `meridian`
// (radians, afternoon positive), which meets the level equinoctial line
// through the foot at M, that sun's equinox shadow; S, on the upright
// substyle level with M, is the foot.
// The signs are those of the plane whose style rises a little on the side
// `styleSide` (+1 or -1), of which these are the limit. Elsewhere, or where
// that sun's rays run along the plane, M and S lie at infinity.
void TakeMeridianAlongStyle(FrameValues& v, const ShadowPlane& plane, bool traceUpright,
                            double meridian, int styleSide);

// "CM = ... CG = ... CP = ...", then "GP = ... PM = ... MS = ...". Where
// the centre lies at infinity CM, CG and CP print "inf"; PM and MS print
// their values (TakeMeridianAlongStyle).
void PrintCentreData(ReportOutput& out, const FrameValues& v);
// The "sigma =" and "epsilon =" lines, then the "CX =" line, the colour set
// to `centreColour` between them when given.
void PrintAnglesAndCentre(const RunContext& run, ReportOutput& out, const FrameValues& v,
                          std::optional<int> centreColour);

// The substyle's true time of the dial the snapshot describes
// (SubstyleTimeOfDial: after "Trasforma", the plane entered, at its own
// place): its hours, then whole hours, minutes and seconds, with a print
// zone after the hours when `zoneAfterHours`; then the longitude whose zone
// noon it is, rounded to `longitudeDecimals`. A plane without substyle
// prints the words that say so, and no longitude.
void PrintSubstyleTime(const RunContext& run, ReportOutput& out, bool zoneAfterHours,
                       int longitudeDecimals);

// The typed place and plane, the orthostyle and the polar style, then the
// longitude and the day line's declination.
void PrintInputSummary(const RunContext& run, ReportOutput& out, const FrameValues& v);

// The legend and the method of shadow lengths, then the footer line with the
// maker, the date (mm-dd-yyyy, in `dateColour`) and the time.
void PrintLegendAndFooter(const RunContext& run, ReportOutput& out, int dateColour);

}  // namespace merivane
