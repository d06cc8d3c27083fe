#pragma once
// The vertical wall as the day-line and analytic-geometry tables take it
// from the dial state: its analytic model (engines/analytic), its substyle
// frame and the day-line conics of the declinations the table prints.

#include <optional>

#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"

namespace merivane {

struct DatiQuadrante;

struct TableWall {
    // None where the angles or the frame cannot be formed: no row then has
    // a point.
    std::optional<AnalyticWall> model;
    std::optional<SubstyleFrame> frame;
    // A wall at the equator facing due south or north (ParallelToEquator):
    // the tables take their points in the wall's own frame.
    bool equatorParallel = false;
};

// The wall of the snapshot (latitude, declination, orthostyle in the unit
// typed).
TableWall TableWallOf(const DatiQuadrante& d);

// One day line of a table: the conic of +-declination, or none where it
// cannot be formed; a declination of 0 is the
// equinoctial line, which has no conic.
struct TableDayLine {
    double declination = 0;  // degrees, as printed
    std::optional<DayConic> conic;
    bool equinoctial() const { return declination == 0; }
};

TableDayLine TableDayLineOf(const TableWall& wall, double declination);

}  // namespace merivane
