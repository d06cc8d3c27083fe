#include "glyphs/sign_boundaries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engines/vertical/vertical_fixture.h"
#include "engines/vertical/wall_sun.h"
#include "glyph_fixture.h"
#include "glyphs/zodiac_sun_point.h"

namespace merivane {
namespace {

using testing::ShadowOfSun;
using testing::SunAtPoint;
using testing::VerticalDialTest;

// The analemma's longitude correction on the zone meridian (longitude -15).
constexpr double kOnTheZoneMeridian = 0;

// Each boundary: its routine, the sun's declination (degrees) and its ends
// in minutes of time after the zone's mean noon.
struct Boundary {
    void (*routine)(const RunContext&, double correction);
    double declination;
    double first, second;
};
const Boundary kBoundaries[] = {
    {SegniLemniscataDecMeno20, -20, -10.98, 14.0}, {SegniLemniscataDecMeno11, -11.5, -13.85, 15.65},
    {SegniLemniscataDec0, 0, -7.28, 7.3666},       {SegniLemniscataDecPiu11, 11.5, -2.466, 1.0666},
    {SegniLemniscataDecPiu20, 20, -6.25, 3.58},
};

// The wall of the zodiac's worked values: latitude 45 facing south,
// orthostyle 0.1 m, on the zone meridian, the frame x0 -1, x1 1, y0 0.2,
// y1 -1, the signs unticked.
class SignBoundaryTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        f.txtLonG.setText("-15");
        tick(f.ckZodiac, false);
        tick(f.ck_Etna, false);
        frame("-1", "1", "0.2", "-1");
        wall(45, 0, 0.1);
    }

    // The stored lines of a palette colour, in dial coordinates (the second
    // end is the chord's end).
    std::vector<Segment> linesOf(int colour, std::size_t from = 1) const {
        std::vector<Segment> found;
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            const RecordLinea r = lists().ListaLinee[k];
            if (r.Color == QBColor(colour)) {
                found.push_back({{r.X2, -r.Y2}, {r.X1, -r.Y1}, r.Color});
            }
        }
        return found;
    }
    // The point of boundary b at the k-th quarter of its span (k = 0 to 4),
    // with the zone's noon at the hour angle -correction (radians).
    PlanePoint boundaryPoint(const Boundary& b, int k, double correction = 0) const {
        const double first = b.first / 4 * kDegree - correction;
        const double second = b.second / 4 * kDegree - correction;
        return ShadowOfSun(model(), b.declination * kDegree, first + k * (second - first) / 4)
            .point;
    }
    static std::string exact(double x) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", x);
        return text;
    }
};

// Each routine draws its boundary and every later one, four chords each,
// in yellow, from the negative-minute end to the other.
TEST_F(SignBoundaryTest, EachRoutineDrawsItsBoundaryAndTheRestOfTheChain) {
    for (std::size_t from = 0; from < std::size(kBoundaries); ++from) {
        SCOPED_TRACE(from);
        plot.Clear();
        kBoundaries[from].routine(app, kOnTheZoneMeridian);
        const std::vector<Segment> chords = linesOf(14);
        ASSERT_EQ(chords.size(), 4 * (std::size(kBoundaries) - from));
        std::size_t k = 0;
        for (std::size_t b = from; b < std::size(kBoundaries); ++b) {
            for (int quarter = 1; quarter <= 4; ++quarter, ++k) {
                testing::ExpectNear(chords[k].older, boundaryPoint(kBoundaries[b], quarter - 1),
                                    1e-12);
                testing::ExpectNear(chords[k].newer, boundaryPoint(kBoundaries[b], quarter), 1e-12);
            }
        }
    }
}

// East or west of the zone meridian every chord moves with the zone's noon,
// to the hour angles less the analemma's correction.
TEST_F(SignBoundaryTest, TheChordsStandAtTheAnalemmasCorrection) {
    for (const double correction : {5 * kDegree, -2.5 * kDegree}) {
        SCOPED_TRACE(correction);
        plot.Clear();
        SegniLemniscataDecMeno20(app, correction);
        const std::vector<Segment> chords = linesOf(14);
        ASSERT_EQ(chords.size(), 20u);
        for (std::size_t b = 0, k = 0; b < std::size(kBoundaries); ++b) {
            for (int quarter = 1; quarter <= 4; ++quarter, ++k) {
                testing::ExpectNear(chords[k].older,
                                    boundaryPoint(kBoundaries[b], quarter - 1, correction), 1e-12);
                testing::ExpectNear(chords[k].newer,
                                    boundaryPoint(kBoundaries[b], quarter, correction), 1e-12);
            }
        }
    }
}

TEST_F(SignBoundaryTest, TheWorkedChainAndItsNoonLine) {
    SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
    const std::vector<Segment> chords = linesOf(14);
    ASSERT_EQ(chords.size(), 20u);
    const RecordLinea first = lists().ListaLinee[1];
    EXPECT_NEAR(first.X1, -0.0049697, 5e-8);
    EXPECT_NEAR(first.Y1, 0.0465858, 5e-8);
    EXPECT_NEAR(first.X2, -0.0021423, 5e-8);
    EXPECT_NEAR(first.Y2, 0.0466224, 5e-8);
    EXPECT_EQ(first.Color, QBColor(14));
    EXPECT_EQ(first.Layer, lists().ListaLinee[2].Layer);  // no label of its own
    // The chain ends with the noon line.
    ASSERT_EQ(lists().ListaLinee.size(), 22u);
    EXPECT_EQ(lists().ListaLinee[21].Color, QBColor(12));
}

// A chord is drawn when its end lies strictly inside the frame and at or
// below the foot's level; its start is not tested. A frame line through an
// end leaves that chord out, the frame a hair further out keeps it.
TEST_F(SignBoundaryTest, AChordWhoseEndIsOnAFrameLineIsLeftOut) {
    // The -20 boundary's first chord's start and second chord's end, exactly
    // as drawn.
    SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
    const std::vector<Segment> wide = linesOf(14);
    ASSERT_EQ(wide.size(), 20u);
    const PlanePoint start = wide[0].older, end = wide[1].newer;
    testing::ExpectNear(end, boundaryPoint(kBoundaries[0], 2), 1e-12);
    const double below = -std::numeric_limits<double>::infinity();
    const double above = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::string x0, x1, y0, y1;
        bool secondDrawn, firstDrawn;
    };
    // The first chord's end lies left of the second's and above it.
    const Case cases[] = {
        {"x1 through the end", "-1", exact(end.X), "0.2", "-1", false, true},
        {"x1 just beyond it", "-1", exact(std::nextafter(end.X, above)), "0.2", "-1", true, true},
        {"y0 through the end", "-1", "1", exact(end.Y), "-1", false, false},
        {"y0 just above it", "-1", "1", exact(std::nextafter(end.Y, above)), "-1", true, false},
        {"y1 through the end", "-1", "1", "0.2", exact(end.Y), false, true},
        {"y1 just below it", "-1", "1", "0.2", exact(std::nextafter(end.Y, below)), true, true},
        {"x0 through the first start", exact(start.X), "1", "0.2", "-1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plot.Clear();
        frame(c.x0, c.x1, c.y0, c.y1);
        SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
        bool secondDrawn = false, firstDrawn = false;
        for (const Segment& s : linesOf(14)) {
            secondDrawn = secondDrawn || s.newer == end;
            firstDrawn = firstDrawn || s.older == start;
        }
        EXPECT_EQ(secondDrawn, c.secondDrawn);
        // Drawn by its end alone, wherever its start is.
        EXPECT_EQ(firstDrawn, c.firstDrawn);
    }
}

// Chords above the foot's level are left out: on a wall declining far east
// the afternoon ends stand above it, and only chords ending below it stay.
TEST_F(SignBoundaryTest, AChordEndingAboveTheFootsLevelIsLeftOut) {
    wall(45, -86, 0.1);
    SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
    std::size_t expected = 0;
    for (const Boundary& b : kBoundaries) {
        for (int k = 1; k <= 4; ++k) {
            const PlanePoint p = boundaryPoint(b, k);
            expected += p.Y <= 0 && p.X > -1 && p.X < 1 && p.Y > -1 && p.Y < 0.2;
        }
    }
    ASSERT_GT(expected, 0u);
    ASSERT_LT(expected, 20u);
    const std::vector<Segment> chords = linesOf(14);
    EXPECT_EQ(chords.size(), expected);
    for (const Segment& s : chords) {
        EXPECT_LE(s.newer.Y, 0);
    }
}

// Neither an empty frame nor the signs unticked stop the chain: it still
// ends with the zone's noon line; with the signs ticked they come between.
TEST_F(SignBoundaryTest, TheChainAlwaysReachesTheNoonLine) {
    struct Case {
        const char* what;
        std::string x0, x1, y0, y1;
        bool signs;
        std::size_t chords;
    };
    const Case cases[] = {
        {"x0 at x1", "1", "1", "0.2", "-1", false, 0},
        {"x0 beyond x1", "1", "-1", "0.2", "-1", false, 0},
        {"y1 above y0", "-1", "1", "-1", "0.2", false, 0},
        {"signs unticked", "-1", "1", "0.2", "-1", false, 20},
        {"signs ticked", "-1", "1", "0.2", "-1", true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plot.Clear();
        frame(c.x0, c.x1, c.y0, c.y1);
        tick(f.ckZodiac, c.signs);
        dati.RettaX0 = dati.RettaY0 = 7;
        SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
        const auto& lines = lists().ListaLinee;
        ASSERT_GT(lines.size(), c.chords + 1);
        for (std::size_t k = 1; k <= c.chords; ++k) {
            EXPECT_EQ(lines[k].Color, QBColor(14));
        }
        // The noon line is the last line stored.
        const RecordLinea noon = lines.back();
        EXPECT_EQ(noon.Color, QBColor(12));
        EXPECT_NEAR(noon.X1, 0, 1e-12);
        EXPECT_NEAR(-noon.Y1, ShadowOfSun(model(), 23.445 * kDegree, 0).point.Y, 1e-12);
        // The signs, where ticked, are drawn between the chords and the
        // noon line; neither touches the chosen lines.
        if (c.signs) {
            EXPECT_GT(lines.size(), c.chords + 2);
        } else {
            EXPECT_EQ(lines.size(), c.chords + 2);
        }
        EXPECT_EQ(dati.RettaX0, 7);
        EXPECT_EQ(dati.RettaY0, 7);
    }
}

// The chain's lengths are typed in millimetres: the frame and the
// orthostyle become metres, the chords stand where they stood.
TEST_F(SignBoundaryTest, MillimetresDrawTheSameChordsInMetres) {
    SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
    const std::vector<Segment> inMetres = linesOf(14);
    plot.Clear();
    frame("-1000", "1000", "200", "-1000");
    f.TxtStilo.setText("100");
    LeggiDatiPiana(app);
    dati.FattoreUnita = 0.001;
    SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
    const std::vector<Segment> inMillimetres = linesOf(14);
    ASSERT_EQ(inMillimetres.size(), inMetres.size());
    for (std::size_t k = 0; k < inMetres.size(); ++k) {
        testing::ExpectNear(inMillimetres[k].newer, inMetres[k].newer, 1e-15);
    }
}

// The general generator's marks: each boundary as a row of dots 0.0001
// radians of hour angle apart (0.0002 for +11.5), from the chain's first
// point while the hour angle stays within the second end.
TEST_F(SignBoundaryTest, TheGeneralGeneratorsDots) {
    const std::size_t rowDots[] = {1090, 1288, 640, 78, 429};
    dati.Longitudine = -15;
    dati.QuadranteTrasformato = 0;
    dati.SegnoEmisfero = 1;
    SegniLemniscataPunti(app);
    EXPECT_EQ(dati.LongitudineFuso, 0);

    const std::vector<PlanePoint> all = dots(14);
    std::size_t next = 0;
    for (std::size_t b = 0; b < std::size(kBoundaries); ++b) {
        const Boundary& boundary = kBoundaries[b];
        SCOPED_TRACE(boundary.declination);
        ASSERT_LT(next, all.size());
        testing::ExpectNear(all[next], boundaryPoint(boundary, 0), 1e-12);
        std::size_t count = 0;
        while (next < all.size() && std::abs(SunAtPoint(model(), all[next]).declination / kDegree -
                                             boundary.declination) < 1e-9) {
            ++count;
            ++next;
        }
        EXPECT_NEAR(static_cast<double>(count), static_cast<double>(rowDots[b]), 1);
        // The last dot stays within the second end.
        const double last = SunAtPoint(model(), all[next - 1]).hourAngle;
        EXPECT_LE(last, boundary.second / 4 * kDegree + 1e-12);
        EXPECT_GT(last, boundary.second / 4 * kDegree - (b == 3 ? 0.0002 : 0.0001) - 1e-12);
    }
    EXPECT_EQ(next, all.size());
}

// A latitude typed south mirrors the dots' declinations, not their minutes;
// a transformed dial stands at the real place's zone noon, which the wall
// holds moved by the difference of longitude (here 23 degrees: from the
// place 3 degrees west the zone's noon comes to -5 degrees on the wall).
TEST_F(SignBoundaryTest, TheDotsOfASouthernOrTransformedDial) {
    struct Case {
        int hemisphere;
        bool transformed;
        double longitude;   // the real place's, degrees
        double correction;  // on the drawing, degrees
    };
    const Case cases[] = {{-1, false, -15, 0}, {1, true, 3, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hemisphere);
        plot.Clear();
        // The northern plane of the dial state, drawn as a southern dial's
        // twin where the latitude is typed south.
        f.txtLAT.setText(c.hemisphere < 0 ? "-45" : "45");
        dati.QuadranteTrasformato = 0;
        if (c.transformed) {
            holdAsTransformed();
            dati.LongitudineIniziale = c.longitude;
            dati.DifferenzaLongitudine = 23 * kDegree;
        }
        SegniLemniscataPunti(app);
        EXPECT_EQ(dati.Longitudine, c.longitude);
        const Boundary& first = kBoundaries[0];
        const std::vector<PlanePoint> all = dots(14);
        ASSERT_FALSE(all.empty());
        // The last row, +20, at the drawn declination too.
        EXPECT_NEAR(SunAtPoint(model(), all.back()).declination / kDegree, 20 * c.hemisphere, 1e-9);
        testing::ExpectNear(all.front(),
                            ShadowOfSun(model(), c.hemisphere * first.declination * kDegree,
                                        (first.first / 4 - c.correction) * kDegree)
                                .point,
                            1e-12);
    }
}

// Dots and chords stand only where their sun casts a shadow, above the
// horizon and in front of the wall. On a wall declining far east some of the
// -20 row stand above the foot's level; at latitude 75 on a wall facing
// north the suns of every boundary at noon are behind the wall, those of
// -20 below the horizon too, so that their rays from behind meet the wall
// below the foot. Whatever is drawn stands on its boundary's sun, up and in
// front.
TEST_F(SignBoundaryTest, DotsAndChordsOnlyWhereTheirSunLightsTheWall) {
    struct Case {
        double latitude, wallDeclination;
        bool none;
    };
    const Case cases[] = {{45, -88, false}, {75, 180, true}};
    frame("-10", "10", "10", "-10");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.wallDeclination);
        plot.Clear();
        wall(c.latitude, c.wallDeclination, 0.1);
        dati.Longitudine = -15;
        dati.QuadranteTrasformato = 0;
        dati.SegnoEmisfero = 1;
        SegniLemniscataPunti(app);
        SegniLemniscataDecMeno20(app, kOnTheZoneMeridian);
        std::vector<PlanePoint> marks = dots(14);
        for (const Segment& chord : linesOf(14)) {
            marks.push_back(chord.older);
            marks.push_back(chord.newer);
        }
        EXPECT_EQ(marks.empty(), c.none);
        const testing::PlaneAxes axes = testing::AxesOf(model());
        for (const PlanePoint& p : marks) {
            const testing::SunOnDial sun = SunAtPoint(model(), p);
            const Boundary* own = nullptr;
            for (const Boundary& b : kBoundaries) {
                if (std::abs(sun.declination / kDegree - b.declination) < 1e-9) {
                    own = &b;
                }
            }
            ASSERT_NE(own, nullptr) << p.X << " " << p.Y;
            EXPECT_GE(sun.hourAngle, own->first / 4 * kDegree - 1e-12);
            EXPECT_LE(sun.hourAngle, own->second / 4 * kDegree + 1e-12);
            EXPECT_GT(sun.altitude, 0);
            const testing::Vec3 rays =
                testing::SunDirection(model().phi, sun.declination, sun.hourAngle);
            EXPECT_GT(testing::Dot(rays, axes.normal), 0);
        }
    }
    // On the wall declining east some of the -20 row stand above the foot.
    wall(45, -88, 0.1);
    EXPECT_GT(ShadowOfSun(model(), -20 * kDegree, 14.0 / 4 * kDegree).point.Y, 0);
}

}  // namespace
}  // namespace merivane
