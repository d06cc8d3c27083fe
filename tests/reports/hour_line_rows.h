#pragma once
// The hour-line reports' tables read back against the tip's shadow: where
// each row's hour line crosses the chosen lines, and the distances along it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report_physics.h"
#include "runtime/number_reader.h"

namespace merivane::testing {

// The chosen lines of the rows: x0 0.5, y0 -0.7.
inline constexpr double kX0 = 0.5, kY0 = -0.7;

// The first table of an hour-line report: its heading and rows.
struct HourTable {
    std::string heading;
    std::vector<std::string> rows;
};

inline HourTable FirstTable(const std::vector<std::string>& report) {
    HourTable table;
    for (const std::string& line : report) {
        if (table.heading.empty() && line.find("ascissa") != std::string::npos) {
            table.heading = line;
        } else if (!table.heading.empty() && line.empty()) {
            break;
        } else if (!table.heading.empty() && line.size() > 5 && line[2] == '.') {
            table.rows.push_back(line);
        }
    }
    return table;
}

// The hour line of a table's row, through the shadows of the suns of
// +-20 degrees at the row's hour angle t (radians, afternoon positive), and
// where it crosses the chosen lines y = yL and x = xL: none where it runs
// parallel to one.
struct RowHourLine {
    double t = 0;
    PlanePoint a, b;
    std::optional<PlanePoint> atY, atX;
};

inline RowHourLine RowHourLineOf(const DialPlane& plane, const std::string& hour, double xL,
                                 double yL) {
    RowHourLine line;
    line.t = (Val(hour) - 12) * 15 * kDegree;
    line.a = ShadowPoint(plane, 20 * kDegree, line.t);
    line.b = ShadowPoint(plane, -20 * kDegree, line.t);
    line.atY = Meet(line.a, line.b, {0, yL}, {1, yL});
    line.atX = Meet(line.a, line.b, {xL, 0}, {xL, 1});
    return line;
}

// A row's distances against the sky: for each sun of the row's hour angle t
// (radians, afternoon positive) that lights the plane, its distance from
// the centre along the hour line under "se" (the summer solstice's sun, at
// `summer`: +23.445 degrees at a northern place), "si" (the winter's, at
// -summer) or "ce" (the equinox), where it lies within `farther`
// orthostyles.
inline void ExpectDistancesOfTheSky(const DialPlane& plane, const HourTable& table,
                                    const std::string& row, double t, double farther,
                                    double summer = kSolsticeDeclination) {
    const std::pair<double, const char*> distances[] = {
        {summer, "se"}, {-summer, "si"}, {0.0, "ce"}};
    for (const auto& [delta, heading] : distances) {
        const ShadowModel shadow = ShadowOfSun(plane, delta, t);
        const double length = ShadowLength(plane, delta, t);
        if (shadow.facing > 0 && std::fabs(length) < farther) {
            ExpectPrinted(ZoneCell(row, ZoneOfHeading(table.heading, heading)), length, 4,
                          Printed::Cut, row + " declination " + std::to_string(delta / kDegree));
        }
    }
}

// Every row against the sky: where its hour line (the line of its
// suns' shadows) crosses y = y0 and x = x0, "inf" where it runs
// parallel to them; and, for each sun of the row that lights the
// plane, its distance from the centre along the line under "se", "si"
// or "ce". Values within `farther` orthostyles are checked: beyond, a
// grazing ray leaves them ill-conditioned.
inline void ExpectRowsOfTheSky(const DialPlane& plane, const std::vector<std::string>& report,
                               double farther = 100) {
    const HourTable table = FirstTable(report);
    ASSERT_FALSE(table.rows.empty());
    for (const std::string& row : table.rows) {
        const std::vector<std::string> words = Words(row);
        ASSERT_GE(words.size(), 5u) << row;
        const RowHourLine line = RowHourLineOf(plane, words[0], kX0, kY0);
        for (const auto& [text, crossing, coordinate] :
             {std::tuple{words[1], line.atY, &PlanePoint::X},
              std::tuple{words[4], line.atX, &PlanePoint::Y}}) {
            if (!crossing) {
                EXPECT_EQ(text, "inf") << row;
            } else if (std::fabs((*crossing).*coordinate) < farther &&
                       Distance(line.a, line.b) > 1e-6) {
                ExpectPrinted(text, (*crossing).*coordinate, 4, Printed::Cut, row);
            }
        }
        ExpectDistancesOfTheSky(plane, table, row, line.t, farther);
    }
}

}  // namespace merivane::testing
