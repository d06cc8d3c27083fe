#pragma once
// The hour-line reports' tables read back against the tip's shadow: where
// each row's hour line crosses the chosen lines, and the distances along it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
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
    const std::size_t se = ZoneOfHeading(table.heading, "se");
    const std::size_t si = ZoneOfHeading(table.heading, "si");
    const std::size_t ce = ZoneOfHeading(table.heading, "ce");
    for (const std::string& row : table.rows) {
        const std::vector<std::string> words = Words(row);
        ASSERT_GE(words.size(), 5u) << row;
        const double t = (Val(words[0]) - 12) * 15 * kDegree;
        const PlanePoint a = ShadowPoint(plane, 20 * kDegree, t);
        const PlanePoint b = ShadowPoint(plane, -20 * kDegree, t);
        const std::optional<PlanePoint> atY0 = Meet(a, b, {0, kY0}, {1, kY0});
        const std::optional<PlanePoint> atX0 = Meet(a, b, {kX0, 0}, {kX0, 1});
        for (const auto& [text, crossing, coordinate] :
             {std::tuple{words[1], atY0, &PlanePoint::X},
              std::tuple{words[4], atX0, &PlanePoint::Y}}) {
            if (!crossing) {
                EXPECT_EQ(text, "inf") << row;
            } else if (std::fabs((*crossing).*coordinate) < farther && Distance(a, b) > 1e-6) {
                ExpectPrinted(text, (*crossing).*coordinate, 4, Printed::Cut, row);
            }
        }
        const std::pair<double, std::size_t> distances[] = {
            {kSolsticeDeclination, se}, {-kSolsticeDeclination, si}, {0.0, ce}};
        for (const auto& [delta, zone] : distances) {
            const ShadowModel shadow = ShadowOfSun(plane, delta, t);
            const double length = ShadowLength(plane, delta, t);
            if (shadow.facing > 0 && std::fabs(length) < farther) {
                ExpectPrinted(ZoneCell(row, zone), length, 4, Printed::Cut,
                              row + " declination " + std::to_string(delta / kDegree));
            }
        }
    }
}

}  // namespace merivane::testing
