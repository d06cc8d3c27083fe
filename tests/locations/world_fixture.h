#pragma once
// A started application for the world drawings: a small outline file in the
// working folder, the commands the user clicks, and readers for what they
// stored, turned back into the dial plane. The independent sun model gives
// the expected points.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engines/general/general_fixture.h"
#include "geometry/plane_point.h"
#include "runtime/palette.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

// A stored segment in the dial plane (y up), newer end first as stored.
struct DialSegment {
    PlanePoint newer, older;
    Rgb colour = 0;
};

// A stored city mark: the circle's centre in the dial plane and the name
// written below it.
struct CityMark {
    PlanePoint centre;
    std::string name;
};

// Where the tip's shadow falls for a sun over a place, by the vector model:
// degrees for the dial (latitude, wall declination, inclination), metres for
// the orthostyle; the hour angle in degrees west positive and the sun's
// declination in degrees. Empty when the sun is behind the plane's face.
inline std::optional<PlanePoint> ExpectedPlace(double latitude, double declination,
                                               double inclination, double orthostyle,
                                               double hourAngle, double sunDeclination) {
    const double r = M_PI / 180;
    const DialPlane plane{latitude * r, declination * r, inclination * r, orthostyle};
    const ShadowModel shadow = ShadowOfSun(plane, sunDeclination * r, hourAngle * r);
    if (shadow.facing <= 0) {
        return std::nullopt;
    }
    return shadow.point;
}

// The default dial: latitude 45.74805, longitude 0, declination -20,
// inclination 25.2, orthostyle 0.195 m.
inline std::optional<PlanePoint> OnDefaultDial(double hourAngle, double sunDeclination) {
    return ExpectedPlace(45.74805, -20, 25.2, 0.195, hourAngle, sunDeclination);
}

inline void ExpectNear(PlanePoint actual, PlanePoint expected, double tolerance = 1e-7) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

inline void ExpectSameSegments(const std::vector<DialSegment>& actual,
                               const std::vector<DialSegment>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        ExpectNear(actual[k].newer, expected[k].newer, 1e-12);
        ExpectNear(actual[k].older, expected[k].older, 1e-12);
        EXPECT_EQ(actual[k].colour, expected[k].colour);
    }
}

inline int PaletteIndex(Rgb colour) {
    for (int k = 0; k < 16; ++k) {
        if (QBColor(k) == colour) {
            return k;
        }
    }
    return -1;
}

// The general generator's started application (Main has run), with the
// world's commands and readers.
class WorldTest : public GeneralDialTest {
protected:
    // The outline file, one "id;latitude;longitude" a line, CR LF.
    void writeOutline(std::initializer_list<std::string> lines) {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        platform.writeFile("mondo.csv", bytes);
    }
    void load() { f.cmdStati.click(); }
    void plotOutlines() { f.cmdPlot.click(); }
    void chooseCountry(const std::string& name) { f.cmbStati.setText(name); }
    // "P" with "F" ticked, for the places first to last.
    void markPlaces(const std::string& first, const std::string& last) {
        tick(f.ckFunzione);
        type({{&f.txtEAST, first}, {&f.txtWest, last}});
        f.punto.userClick();
    }

    std::vector<DialSegment> segments() const {
        std::vector<DialSegment> found;
        for (std::size_t k = 1; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea& r = lists().ListaLinee[k];
            found.push_back({{r.X1, -r.Y1}, {r.X2, -r.Y2}, r.Color});
        }
        return found;
    }
    std::vector<CityMark> marks() const {
        std::vector<CityMark> found;
        const auto& figures = lists().ListaFigure;
        const auto& texts = lists().ListaTesti;
        EXPECT_EQ(figures.size(), texts.size()) << "a mark without its name";
        for (std::size_t k = 1; k < figures.size() && k < texts.size(); ++k) {
            std::string name = texts[k].Testo;
            name.erase(name.find_last_not_of(' ') + 1);
            found.push_back({{figures[k].R1, -figures[k].R2}, name});
        }
        return found;
    }
    std::vector<std::string> markedNames() const {
        std::vector<std::string> names;
        for (const CityMark& mark : marks()) {
            names.push_back(mark.name);
        }
        return names;
    }
    std::vector<std::string> comboItems() const {
        std::vector<std::string> items;
        for (int k = 0; k < f.cmbStati.listCount(); ++k) {
            items.push_back(f.cmbStati.list(k));
        }
        return items;
    }
    bool canvasEmpty() const { return lists() == DisplayLists{}; }
};

}  // namespace merivane::testing
