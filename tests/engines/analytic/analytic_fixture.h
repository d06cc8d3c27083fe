#pragma once
// A started application for the analytic engine's tests: a 15 m square sheet,
// a vertical wall typed in the main window, every line family unticked, and
// "Grafica analitica" pressed as the user presses it. With the button's
// origin (half the width, a 3.33333th of the height) dots are stored from 7.5
// m left to 7.5 m right of the foot and from 4.5 m above it to 10.5 m below.

#include <cmath>
#include <string>
#include <vector>

#include "engines/general/curve_fixture.h"
#include "runtime/constants.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

inline constexpr double kDegree = Pi / 180;

class AnalyticDialTest : public CurveTest {
protected:
    void SetUp() override {
        CurveTest::SetUp();
        wideSheet();
        untickEverything();
        tick(f.ckAssi, false);
        wall(45, 0);
    }
    // A vertical wall: latitude and declination in degrees, the orthostyle
    // as typed, longitude 0.
    void wall(double latitude, double declination, const std::string& style = "1") {
        type({{&f.txtLAT, number(latitude)},
              {&f.txtDec, number(declination)},
              {&f.txtInc, "0"},
              {&f.txtLonG, "0"},
              {&f.TxtStilo, style}});
        latitude_ = latitude;
        declination_ = declination;
        style_ = std::stod(style);
    }
    // The sun-vector model of the wall typed, for a northern latitude.
    DialPlane model() const {
        return {std::fabs(latitude_) * kDegree, declination_ * kDegree, 0, style_};
    }
    void grafica() { f.cmdEqui.click(); }

    std::vector<RecordLinea> hourLines() const { return linesOn("Ore_astro"); }
    // Lines stored with five arguments (layer "Line") in a palette colour.
    std::vector<RecordLinea> plainLines(int colour) const {
        std::vector<RecordLinea> found;
        for (const RecordLinea& line : linesOn("Line")) {
            if (line.Color == QBColor(colour)) {
                found.push_back(line);
            }
        }
        return found;
    }

private:
    static std::string number(double x) {
        std::string text = std::to_string(x);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    double latitude_ = 0, declination_ = 0, style_ = 1;
};

// Whether p lies on the line through a and b, measured across the line.
inline double DistanceFromLine(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    return std::fabs((p.X - a.X) * dy - (p.Y - a.Y) * dx) / std::hypot(dx, dy);
}

}  // namespace merivane::testing
