#pragma once
// An application whose plot control receives the glyphs, with the unit
// factor a drawing left (metres), and readers for what the glyphs stored.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "application.h"
#include "geometry/plane_point.h"
#include "runtime/palette.h"
#include "support/scripted_platform.h"

namespace merivane::testing {

// A stored line as the dial plane sees it (y up), with its colour's index.
struct DialLine {
    PlanePoint from, to;
    Rgb colour = 0;
};

class GlyphTest : public ::testing::Test {
protected:
    void SetUp() override { dati.FattoreUnita = 1; }

    const DisplayLists& lists() const { return app.frmIX.daZoza1.lists(); }
    // The stored lines from the line numbered `from` on, exactly as stored.
    std::vector<RecordLinea> storedLines(std::size_t from = 1) const {
        const auto& all = lists().ListaLinee;
        std::vector<RecordLinea> lines;
        for (std::size_t k = from; k < all.size(); ++k) {
            lines.push_back(all[k]);
        }
        return lines;
    }
    // The same turned back into the dial plane.
    std::vector<DialLine> dialLines(std::size_t from = 1) const {
        std::vector<DialLine> found;
        for (const RecordLinea& r : storedLines(from)) {
            found.push_back({{r.X1, -r.Y1}, {r.X2, -r.Y2}, r.Color});
        }
        return found;
    }
    std::size_t nextLine() const { return lists().ListaLinee.size(); }
    // The palette indices of the stored lines, in order, run-length coded as
    // (colour, count) pairs.
    std::vector<std::pair<int, int>> colourGroups(std::size_t from = 1) const {
        std::vector<std::pair<int, int>> groups;
        for (const RecordLinea& r : storedLines(from)) {
            const int index = paletteIndex(r.Color);
            if (groups.empty() || groups.back().first != index) {
                groups.emplace_back(index, 0);
            }
            ++groups.back().second;
        }
        return groups;
    }

public:
    static int paletteIndex(Rgb colour) {
        for (int k = 0; k < 16; ++k) {
            if (QBColor(k) == colour) {
                return k;
            }
        }
        return -1;
    }

protected:
    // True when nothing at all has been stored on the canvas.
    bool canvasEmpty() const { return lists() == DisplayLists{}; }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    DatiQuadrante& dati = app.dati;
};

// A digit's height box and unit factor that give no height, so that nothing
// is drawn: no number leads the text, or no drawing has set a unit factor.
struct NoHeight {
    const char* text;
    double unitFactor;
};
inline constexpr NoHeight kNoHeights[] = {
    {"", 1}, {"abc", 1}, {"0", 1}, {"0,3", 1}, {"0.3", 0},
};

// Where p lands when turned by half a turn about c.
inline PlanePoint HalfTurn(PlanePoint p, PlanePoint c) {
    return {2 * c.X - p.X, 2 * c.Y - p.Y};
}

inline void ExpectNear(PlanePoint actual, PlanePoint expected, double tolerance) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

}  // namespace merivane::testing
