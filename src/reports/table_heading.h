#pragma once
// The heading lines of the report tables: each label begins in the print
// zone (14 columns of the fixed-pitch font) of the column it names, so that
// a maker reads every number under its own heading, in the window and on
// paper alike.

#include <string>
#include <vector>

namespace merivane {

// A label and the print zone (0, 1, 2, ...) of the column it names; `offset`
// columns into the zone where two labels share it (the hour and the
// abscissa of the hour-line tables).
struct ZoneLabel {
    int zone;
    std::string text;
    int offset = 0;
};

// The heading line: the labels in order, each at its zone's start (plus its
// offset), or one blank after the label before it where that one runs into
// the zone. A label that could not begin inside its zone throws
// std::logic_error: the heading would stand over the wrong column.
std::string ZoneHeading(const std::vector<ZoneLabel>& labels);

// The tables of the hours on the winter and summer day lines (the
// spherical-trigonometry and the analytic-geometry tables): the hour in
// zone 0, its hour angle in zone 1, the winter point's x and y in zones 2
// and 3, the summer point's in zones 4 and 5.
std::string DayLinePairsHeading(const char* winter, const char* summer);
std::string HourAndPairsHeading(const char* hour, const char* hourAngle, const char* x1,
                                const char* y1, const char* x2, const char* y2);

}  // namespace merivane
