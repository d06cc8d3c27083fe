// After "Trasforma" the reports take the equivalent wall's exact values, not
// the five decimals the boxes show, as long as the boxes hold what the
// transformation wrote: a value at infinity prints "inf". And the wall that
// stands for a horizontal plane gives each hour the distances of the
// plane's own sun.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "engines/vertical/leggi_dati_piana.h"
#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/number_reader.h"
#include "support/sky_key_for_tests.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

class TransformedDialReports : public TransformedDialTest {
protected:
    enum class System { Temporary, Babylonian, Italic };

    // A row of a chosen-lines table (the hour, x, the hour line's y at x,
    // y, its x at y) against the hour line through a and b: "inf" where the
    // line runs parallel to the chosen one, else `expect(text, value)`.
    template <typename Expect>
    static void ExpectCrossings(const std::vector<std::string>& cells, const PlanePoint& a,
                                const PlanePoint& b, const std::string& row, Expect expect) {
        const double x = Val(cells[1]), y = Val(cells[3]);
        const std::optional<PlanePoint> atX = Meet(a, b, {x, 0}, {x, 1});
        const std::optional<PlanePoint> atY = Meet(a, b, {0, y}, {1, y});
        for (const auto& [text, crossing, value] :
             {std::tuple{cells[2], atX, atX ? atX->Y : 0.0},
              std::tuple{cells[4], atY, atY ? atY->X : 0.0}}) {
            if (!crossing) {
                EXPECT_EQ(text, "inf") << row;
            } else {
                expect(text, value);
            }
        }
    }

    // The hour-system tables of the plane typed, turned by "Trasforma" into
    // a wall drawn in the hemisphere `wallHemisphere` (1 north, -1 south, as
    // its twin), hold the real suns' points and crossings, each to its
    // printed digits.
    void expectRealSunsHours(const Typed& plane, int wallHemisphere) {
        const double phi = Val(plane.latitude) * kDegree;
        const int typedHemisphere = phi < 0 ? -1 : 1;
        // The plane typed, drawn as it is (as its twin south of the equator),
        // and the side the tables' abscissae run to on it.
        const DialPlane typed =
            TypedPlane(Val(plane.latitude), Val(plane.declination), Val(plane.inclination));
        const int mirror = typedHemisphere * wallHemisphere;
        // Where the tables' plane holds the real sun of declination d
        // (radians) at hour h of the system: none where that sun neither
        // rises nor sets.
        const auto shadowAt = [&](System system, double h, double d) -> std::optional<ShadowModel> {
            const double x = -std::tan(phi) * std::tan(d);
            if (!(std::fabs(x) < 1)) {
                return std::nullopt;
            }
            const double H0 = std::acos(x);
            const double t = system == System::Italic       ? M_PI * h / 12 + H0 - 2 * M_PI
                             : system == System::Babylonian ? M_PI * h / 12 - H0
                                                            : (h / 6 - 1) * H0;
            ShadowModel shadow = ShadowOfSun(typed, typedHemisphere * d, t);
            shadow.point.X *= mirror;
            return shadow;
        };
        for (const System system : {System::Temporary, System::Babylonian, System::Italic}) {
            SCOPED_TRACE(Name(plane) + (system == System::Temporary    ? " temporary"
                                        : system == System::Babylonian ? " Babylonian"
                                                                       : " Italic"));
            ReportWindow* window = system == System::Temporary ? &app.form3
                                   : system == System::Babylonian
                                       ? static_cast<ReportWindow*>(&app.form4)
                                       : &app.form9;
            (system == System::Temporary    ? f.OptTEMP
             : system == System::Babylonian ? f.OptBab
                                            : f.OptIta)
                .setValue(true);
            // The real place's winter and summer solstice suns, whose points
            // the columns headed "i" and "e" hold.
            const double winter = -typedHemisphere * kSolsticeDeclination;
            const double summer = typedHemisphere * kSolsticeDeclination;
            bool crossingTables = false;
            int points = 0, crossings = 0;
            for (const std::string& row : lines(*window)) {
                crossingTables = crossingTables || row.find("piacere") != std::string::npos ||
                                 row.find("PIACERE") != std::string::npos;
                const std::vector<std::string> cells = Words(row);
                if (cells.size() != 5 || !std::isdigit(static_cast<unsigned char>(row[0]))) {
                    continue;
                }
                const double h = Val(cells[0]);
                const std::optional<ShadowModel> w = shadowAt(system, h, winter);
                const std::optional<ShadowModel> s = shadowAt(system, h, summer);
                ASSERT_TRUE(w && s) << row;
                if (!crossingTables) {
                    // The solstice points.
                    int column = 1;
                    for (const ShadowModel& shadow : {*w, *s}) {
                        for (const double value : {shadow.point.X, shadow.point.Y}) {
                            if (std::fabs(shadow.facing) < 1e-9) {
                                EXPECT_EQ(cells[column], "inf") << row;
                            } else {
                                ExpectPrinted(cells[column], value, 4, Printed::Rounded, row);
                            }
                            ++column;
                        }
                    }
                    ++points;
                    continue;
                }
                // Both rays along the plane: the line lies at infinity.
                if (std::fabs(w->facing) < 1e-9 && std::fabs(s->facing) < 1e-9) {
                    EXPECT_EQ(cells[2], "inf") << row;
                    EXPECT_EQ(cells[4], "inf") << row;
                    ++crossings;
                    continue;
                }
                ExpectCrossings(cells, w->point, s->point, row,
                                [&](const std::string& text, double value) {
                                    ExpectPrinted(text, value, system == System::Temporary ? 5 : 4,
                                                  Printed::Cut, row);
                                });
                ++crossings;
            }
            EXPECT_EQ(points, system == System::Temporary ? 0 : 25);
            EXPECT_EQ(crossings, system == System::Temporary ? 26 : 50);
        }
    }
};

// The hour-line report of the wall a horizontal plane was turned into:
// every row holds the crossings and the distances of the plane's sun at the
// row's hour, not those of the sun twelve hours away. A southern plane's
// wall is its northern twin's.
TEST_F(TransformedDialReports, ALevelPlanesWallGivesEachHourItsOwnSun) {
    for (const Typed& p : {Typed{"45", "0", "90"}, Typed{"30", "45", "90"}, Typed{"-30", "0", "90"},
                           Typed{"60", "0", "90"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        ExpectRowsOfTheSky(TypedPlane(Val(p.latitude), 0, 90), hourLineReport());
    }
}

// The rows of the walls of planes facing due east or west, whose noon line
// runs level on the plane: "inf" where it meets no horizontal line, each
// other crossing and distance the plane's sun's.
TEST_F(TransformedDialReports, ValuesAtInfinityPrintInf) {
    for (const Typed& p :
         {Typed{"60", "-90", "30"}, Typed{"45", "90", "60"}, Typed{"30", "-90", "40"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        const std::vector<std::string> report = hourLineReport();
        ExpectRowsOfTheSky(TypedPlane(Val(p.latitude), Val(p.declination), Val(p.inclination)),
                           report);
        int noon = 0;
        for (const std::string& row : FirstTable(report).rows) {
            if (row.starts_with("12.00") || row.starts_with("24.00")) {
                EXPECT_EQ(Words(row)[1], "inf") << row;
                ++noon;
            }
        }
        EXPECT_EQ(noon, 2);
    }

    // The hour-system tables: where the temporary hour 6 (noon) and the
    // Babylonian hour 12 cross the chosen lines, from the shadows of the
    // suns of that hour at two declinations, "inf" where the line runs
    // parallel to the chosen one.
    enum class System { Temporary, Babylonian };
    struct Table {
        System system;
        Typed plane;
        const char* hour;
    };
    for (const Table& c : {Table{System::Temporary, {"23.5", "90", "30"}, "06.00"},
                           Table{System::Temporary, {"40", "-90", "50"}, "06.00"},
                           Table{System::Babylonian, {"45", "90", "30"}, "12.00"},
                           Table{System::Babylonian, {"45", "-90", "60"}, "12.00"}}) {
        SCOPED_TRACE(Name(c.plane));
        transformed(c.plane);
        const DialPlane plane =
            TypedPlane(Val(c.plane.latitude), Val(c.plane.declination), Val(c.plane.inclination));
        // The hour angle of the hour at declination d.
        auto hourAngle = [&](double d) {
            const double halfDay = std::acos(-std::tan(plane.phi) * std::tan(d));
            return c.system == System::Temporary ? 0 : 12 * 15 * kDegree - halfDay;
        };
        const double d = 20 * kDegree;
        const PlanePoint a = ShadowPoint(plane, d, hourAngle(d));
        const PlanePoint b = ShadowPoint(plane, -d, hourAngle(-d));
        ReportWindow* window = nullptr;
        if (c.system == System::Temporary) {
            f.OptTEMP.setValue(true);
            window = &app.form3;
        } else {
            f.OptBab.setValue(true);
            window = &app.form4;
        }
        // The tables of the crossings with the chosen lines follow their
        // heading ("... con rette a piacere").
        bool crossingTables = false;
        int checked = 0;
        for (const std::string& row : lines(*window)) {
            crossingTables = crossingTables || row.find("piacere") != std::string::npos ||
                             row.find("PIACERE") != std::string::npos;
            if (!crossingTables || !row.starts_with(c.hour)) {
                continue;
            }
            const std::vector<std::string> cells = Words(row);
            ASSERT_EQ(cells.size(), 5u) << row;
            ExpectCrossings(cells, a, b, row, [&](const std::string& text, double value) {
                EXPECT_NEAR(Val(text), value, 2e-5) << row;
            });
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// The snapshot takes the wall exactly while each box holds what the
// transformation wrote, the box's own value once the user types another; so
// do the reports that read the horizon box.
TEST_F(TransformedDialReports, SnapshotsTakeTheExactWallWhileTheBoxesHoldIt) {
    for (const Typed& p :
         {Typed{"45", "30", "20"}, Typed{"-40", "-70", "35"}, Typed{"50", "120", "60"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        const DialPlane built = BuiltPlane({Val(p.latitude) * kDegree, Val(p.declination) * kDegree,
                                            Val(p.inclination) * kDegree, 1});
        const double latitude = std::asin(Dot(AxesOf(built).y, PoleDirection(built.phi)));
        const double horizon = std::tan(Val(p.inclination) * kDegree);

        LeggiDati(app);
        // Beside the program's ten-digit pi; the boxes show five decimals.
        EXPECT_NEAR(SignedDegrees(dati.LatitudineGradi), latitude / kDegree, 1e-7);
        EXPECT_NEAR(TransformedHorizon(dati, Val(f.txtOriz.text())), horizon, 1e-9);
        EXPECT_NE(SignedDegrees(dati.LatitudineGradi), Val(f.txtLAT.text()));
        // The universal vertical generator's own snapshot, which keeps the
        // latitude's sign, takes it as well.
        LeggiDatiPiana(app);
        EXPECT_NEAR(dati.LatitudineRad, latitude, 1e-9);

        // A horizon typed: the box's value counts; typed back as written,
        // the exact one again.
        const std::string written = f.txtOriz.text();
        type({{&f.txtOriz, "0.5"}});
        LeggiDati(app);
        EXPECT_EQ(TransformedHorizon(dati, Val(f.txtOriz.text())), 0.5);
        EXPECT_EQ(app.dati.QuadranteTrasformato, 1);
        type({{&f.txtOriz, written}});
        LeggiDati(app);
        EXPECT_NEAR(TransformedHorizon(dati, Val(f.txtOriz.text())), horizon, 1e-9);

        // Another latitude typed is a new dial: its own value.
        type({{&f.txtLAT, "12.5"}});
        LeggiDati(app);
        EXPECT_EQ(SignedDegrees(dati.LatitudineGradi), 12.5);
        EXPECT_EQ(app.dati.QuadranteTrasformato, 0);
    }
}

// The hour-system tables of a transformed plane count the hours by the real
// place's sunrise and sunset, for the real sun each point stands for. The
// tables of an equivalent wall south of the equator describe its northern
// twin, as "Esegui" draws it before "Invert X": where the wall and the plane
// typed lie on two sides of the equator, one is drawn as the other's mirror
// image. Every point of the solstice tables and every crossing with the
// chosen lines is that of the real sun, the hours at sunrise and sunset on
// the plane's horizon; "inf" only where the sun's rays run along the plane
// or the line runs parallel to the chosen one.
TEST_F(TransformedDialReports, HourSystemTablesCountTheRealSunsHours) {
    struct Case {
        Typed plane;
        int wallHemisphere;  // of the equivalent wall "Trasforma" writes
    };
    const Case cases[] = {{{"30", "-180", "150"}, -1},
                          {{"20", "180", "60"}, -1},
                          {{"-40", "20", "130"}, -1},
                          {{"-20", "160", "120"}, 1},
                          {{"50", "30", "120"}, 1}};
    for (const Case& c : cases) {
        transformed(c.plane);
        ASSERT_EQ(Val(f.txtLAT.text()) < 0 ? -1 : 1, c.wallHemisphere) << Name(c.plane);
        expectRealSunsHours(c.plane, c.wallHemisphere);
    }
}

// A plane whose equivalent wall lies on the equator is no dial of the
// equator: the real place's sun rises and sets at other hours on every day,
// and its Italic, Babylonian and temporary hours are counted and printed as
// on any other transformed plane, the wall taken in the hemisphere the
// drawing takes it ("Esegui" names "InvertX" for its twin). A plane parallel
// to the equator, from either face (30/-180/30, 30/0/150), and planes of
// other places and sides whose walls lie on the equator. On 30/-180/30 the
// solstice suns of Italic 0 (sunset) cast their shadows on the horizon
// line y = a tan 30 at a / tan 23.445 from the foot. A wall typed on the
// equator instead is still refused.
TEST_F(TransformedDialReports, AWallOnTheEquatorCountsTheRealPlacesHours) {
    for (const Typed& plane :
         {Typed{"30", "-180", "30"}, Typed{"30", "0", "150"}, Typed{"45", "180", "45"},
          Typed{"60", "0", "120"}, Typed{"-30", "180", "30"}}) {
        SCOPED_TRACE(Name(plane));
        transformed(plane);
        ASSERT_EQ(Val(f.txtLAT.text()), 0);
        const std::size_t messages = platform.msgBoxes().size();
        esegui();
        const bool twin = platform.msgBoxes().size() > messages;
        ASSERT_TRUE(!twin || platform.msgBoxes().back().text.find("InvertX") != std::string::npos);
        expectRealSunsHours(plane, twin ? -1 : 1);
    }
    transformed({"30", "-180", "30"});
    f.OptIta.setValue(true);
    EXPECT_EQ(Words(LineWith(lines(app.form9), "00.00")),
              (std::vector<std::string>{"00.00", "2.2324", "0.5774", "-2.2324", "0.5774"}));

    // A wall typed on the equator in its place is a dial of the equator.
    type({{&f.txtDec, "10"}});
    app.form9.unload();
    f.OptIta.setValue(true);
    EXPECT_FALSE(f.OptIta.value());
    EXPECT_FALSE(app.form9.visible());
}

}  // namespace
}  // namespace merivane::testing
