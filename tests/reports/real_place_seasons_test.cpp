// The season a table names is the real place's: its summer is the solstice
// sun of the summer at the place typed (declination +23.445 north of the
// equator, -23.445 south of it), whatever plane the table's numbers stand
// on. A north-facing roof turned by "Trasforma" into a wall across the
// equator is drawn as that wall's northern twin, where the real June sun
// stands at -23.445; a southern place whose equivalent wall lies north of
// the equator is drawn as it stands, where the real December sun is the
// summer's. Each table is judged against the tip's shadow of the real sun
// on the plane as built: the column a season word heads holds that
// season's sun, at the row's hour. Typed southern dials and planes whose
// wall stays in the place's hemisphere keep their labels, and so does every
// table that names no season.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/number_reader.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

// Where a plane comes from: typed as it stands, or typed and turned into its
// equivalent wall by "Trasforma".
enum class Entry { Typed, Transformed };

struct Plane {
    Entry entry;
    Typed typed;
    // The drawing is the northern twin of the dial as built, mirrored by
    // "Inverti X": the tables' abscissae are the mirror images of the
    // real shadows'.
    bool twin;
};

std::string Name(const Plane& p) {
    return Name(p.typed) + (p.entry == Entry::Transformed ? " after Trasforma" : "");
}

// North-facing roofs at northern places, whose walls lie south of the
// equator (-15, -10.1, -48.9, -20), and roofs at southern places facing the
// south pole, whose walls lie north of it (15, 10.1, 48.9): each table names
// the real summer's sun where today's labels named the wall's.
const Plane kAcrossTheEquator[] = {
    {Entry::Transformed, {"30", "180", "45"}, true},
    {Entry::Transformed, {"45", "150", "60"}, true},
    {Entry::Transformed, {"20", "-170", "70"}, true},
    {Entry::Transformed, {"60", "180", "80"}, true},
    {Entry::Transformed, {"-30", "180", "45"}, false},
    {Entry::Transformed, {"-45", "150", "60"}, false},
    {Entry::Transformed, {"-20", "-170", "70"}, false},
};

// Level planes turned into their equivalent walls (at the colatitude, facing
// the pole), which hold each real sun at the opposite declination; a
// southern place's is its northern twin's. "Esegui" refuses them: their
// tables are all a maker has.
const Plane kLevelPlanes[] = {
    {Entry::Transformed, {"45", "0", "90"}, false},
    {Entry::Transformed, {"60", "30", "90"}, false},
    {Entry::Transformed, {"-45", "0", "90"}, true},
    {Entry::Transformed, {"30", "-120", "90"}, false},
};

// Typed southern dials (their twins' summer is already the southern one)
// and planes whose walls stay in their place's hemisphere (21, 45 and
// -30.3): their labels stay as they were.
const Plane kSameHemisphere[] = {
    {Entry::Typed, {"-45", "30", "0"}, true},
    {Entry::Typed, {"-30", "-40", "60"}, true},
    {Entry::Transformed, {"50", "-160", "30"}, false},
    {Entry::Transformed, {"45", "30", "20"}, false},
    {Entry::Transformed, {"-40", "20", "130"}, true},
};

// The plane as built, radians: a southern dial faces the half turn from
// its typed declination (support/sun_from_shadow.h); a level plane has no
// declination of its own.
DialPlane BuiltPlaneOf(const Typed& p) {
    const double inclination = Val(p.inclination);
    const double declination = std::fabs(inclination) == 90 ? 0 : Val(p.declination);
    return BuiltPlane({Val(p.latitude) * kDegree, declination * kDegree, inclination * kDegree, 1});
}

// The real place's summer and winter solstice suns, radians.
double RealSummer(const Typed& p) {
    return (Val(p.latitude) < 0 ? -1 : 1) * kSolsticeDeclination;
}

// The real sun of declination d (radians) at the real place's hour angle t:
// its shadow on the plane as built, where the table's drawing holds it.
ShadowModel DrawnShadow(const Plane& p, double d, double t) {
    ShadowModel shadow = ShadowOfSun(BuiltPlaneOf(p.typed), d, t);
    if (p.twin) {
        shadow.point.X = -shadow.point.X;
    }
    return shadow;
}

class RealPlaceSeasons : public TransformedDialTest {
protected:
    void enter(const Plane& p) {
        typed(p.typed);
        hours("6", "18");
        if (p.entry == Entry::Transformed) {
            trasforma();
            ASSERT_EQ(app.dati.QuadranteTrasformato, 1);
        }
    }

    // The table of the real suns' points of the Italic or Babylonian hours.
    std::vector<std::string> hourSystemTable(OptionButton& choice, ReportWindow& window) {
        window.unload();
        choice.setValue(true);
        return lines(window);
    }
    // "Intercetti": the spherical-trigonometry table with "F" ticked, the
    // analytic-geometry table of a wall without.
    std::vector<std::string> interceptTable(bool spherical) {
        tick(f.ckFunzione, spherical);
        ReportWindow& window = spherical ? static_cast<ReportWindow&>(app.form6) : app.form7;
        window.unload();
        f.OptInter.setValue(true);
        return lines(window);
    }
};

// The tables of an hour-line report, each its Italian heading and its rows.
std::vector<HourTable> HourTables(const std::vector<std::string>& report) {
    std::vector<HourTable> tables;
    bool inRows = false;
    for (const std::string& line : report) {
        if (line.find("ascissa") != std::string::npos && line.find(" se ") != std::string::npos) {
            tables.push_back({line, {}});
            inRows = true;
        } else if (inRows && line.empty() && !tables.back().rows.empty()) {
            inRows = false;
        } else if (inRows && line.size() > 5 && line[2] == '.' &&
                   std::isdigit(static_cast<unsigned char>(line[0]))) {
            tables.back().rows.push_back(line);
        }
    }
    return tables;
}

// "Ore": under "se" the distance from the centre to the real summer sun's
// shadow, under "si" the real winter sun's, for each sun that lights the
// plane at the row's hour; "se-si" is the first less the second wherever
// a table prints it signed (its second table).
TEST_F(RealPlaceSeasons, HourLinesNameTheRealPlacesSolstices) {
    // A wall on the equator from a southern place (its latitude-zero
    // report) names the southern summer too; from a northern place, the
    // northern one as before.
    std::vector<Plane> planes(std::begin(kAcrossTheEquator), std::end(kAcrossTheEquator));
    planes.push_back({Entry::Transformed, {"-30", "180", "30"}, false});
    planes.push_back({Entry::Transformed, {"-60", "0", "120"}, false});
    planes.push_back({Entry::Transformed, {"30", "-180", "30"}, false});
    planes.insert(planes.end(), std::begin(kSameHemisphere), std::end(kSameHemisphere));
    planes.insert(planes.end(), std::begin(kLevelPlanes), std::end(kLevelPlanes));
    for (const Plane& p : planes) {
        SCOPED_TRACE(Name(p));
        enter(p);
        const std::vector<HourTable> tables = HourTables(hourLineReport());
        ASSERT_EQ(tables.size(), 2u);
        for (const HourTable& table : tables) {
            SCOPED_TRACE(table.heading);
            ASSERT_FALSE(table.rows.empty());
            const std::size_t se = ZoneOfHeading(table.heading, "se");
            const std::size_t si = ZoneOfHeading(table.heading, "si");
            const std::size_t difference = ZoneOfHeading(table.heading, "se-si");
            for (const std::string& row : table.rows) {
                const double t = (Val(Words(row)[0]) - 12) * 15 * kDegree;
                ExpectDistancesOfTheSky(BuiltPlaneOf(p.typed), table, row, t, 100,
                                        RealSummer(p.typed));
                const std::string summer = ZoneCell(row, se), winter = ZoneCell(row, si);
                if (&table == &tables[1] && summer != "inf" && winter != "inf") {
                    EXPECT_NEAR(Val(ZoneCell(row, difference)), Val(summer) - Val(winter), 2e-4)
                        << row;
                }
            }
        }
    }
}

// "Italiche" and "Babilonesi": the pair of columns headed "e" holds the
// point of the real summer sun at the row's hour, counted from the real
// place's sunrise or sunset, the pair headed "i" the real winter sun's.
TEST_F(RealPlaceSeasons, HourSystemsNameTheRealPlacesSolstices) {
    struct System {
        const char* heading;  // the Italian heading's first word
        bool italic;
        OptionButton& (*choice)(MDIForm1&);
        ReportWindow& (*window)(Session&);
    };
    const System systems[] = {
        {"ora italica", true, [](MDIForm1& f) -> OptionButton& { return f.OptIta; },
         [](Session& a) -> ReportWindow& { return a.form9; }},
        {"ora babilonica", false, [](MDIForm1& f) -> OptionButton& { return f.OptBab; },
         [](Session& a) -> ReportWindow& { return a.form4; }},
    };
    std::vector<Plane> planes(std::begin(kAcrossTheEquator), std::end(kAcrossTheEquator));
    planes.insert(planes.end(), std::begin(kSameHemisphere), std::end(kSameHemisphere));
    for (const Plane& p : planes) {
        for (const System& system : systems) {
            SCOPED_TRACE(Name(p) + " " + system.heading);
            enter(p);
            const std::vector<std::string> table =
                hourSystemTable(system.choice(f), system.window(app));
            const double phi = Val(p.typed.latitude) * kDegree;
            // The row's hour angle of the real sun of declination d at hour
            // h of the system.
            auto hourAngle = [&](double h, double d) {
                const double H0 = std::acos(-std::tan(phi) * std::tan(d));
                return system.italic ? M_PI * h / 12 + H0 - 2 * M_PI : M_PI * h / 12 - H0;
            };
            std::string heading;
            int rows = 0;
            for (const std::string& line : table) {
                if (heading.empty()) {
                    if (line.starts_with(system.heading)) {
                        heading = line;
                    }
                    continue;
                }
                if (line.empty()) {
                    break;  // the points' table ends; the chosen lines' follow
                }
                if (!std::isdigit(static_cast<unsigned char>(line[0]))) {
                    continue;  // the French and English headings, the notice
                }
                const double h = Val(Words(line)[0]);
                for (std::size_t zone : {1u, 3u}) {
                    const std::string label = ZoneCell(heading, zone);
                    ASSERT_TRUE(label == "ascissa e" || label == "ascissa i") << heading;
                    const double d = (label == "ascissa e" ? 1 : -1) * RealSummer(p.typed);
                    const ShadowModel shadow = DrawnShadow(p, d, hourAngle(h, d));
                    if (std::fabs(shadow.facing) < 1e-9) {
                        EXPECT_EQ(ZoneCell(line, zone), "inf") << line;
                        continue;
                    }
                    ExpectPrinted(ZoneCell(line, zone), shadow.point.X, 4, Printed::Rounded,
                                  line + " " + label);
                    ExpectPrinted(ZoneCell(line, zone + 1), shadow.point.Y, 4, Printed::Rounded,
                                  line + " " + label);
                }
                ++rows;
            }
            EXPECT_GT(rows, 0);
        }
    }
}

// Calls check(row, zone, label, shadow) for each pair of cells of each row of
// an intercept table's solstices' block (declination 23.445): the first zone
// of the pair, the heading's label over it and the shadow of the real sun
// that label names, at the row's hour.
template <class Check>
void ForEachSolsticePair(const Plane& p, const std::vector<std::string>& table, Check&& check) {
    const std::string heading = LineWith(table, "linea diurna");
    ASSERT_FALSE(heading.empty());
    for (const std::string& line : table) {
        if (line.size() < 5 || line[2] != '.' || WordAfter(line, "delta = ") != "23.445" ||
            !std::isdigit(static_cast<unsigned char>(line[0]))) {
            continue;
        }
        const double t = (Val(Words(line)[0]) - 12) * 15 * kDegree;
        // Each label begins in the first zone of its pair.
        for (const char* label : {"linea diurna estiva", "linea diurna invernale"}) {
            const std::size_t zone = heading.find(label) / 14;
            ASSERT_TRUE(zone == 2 || zone == 4) << heading;
            const double d =
                (label == std::string("linea diurna estiva") ? 1 : -1) * RealSummer(p.typed);
            check(line, zone, label, DrawnShadow(p, d, t));
        }
    }
}

// The pair's cells are the shadow's point, to their printed digits.
void ExpectPair(const std::string& line, std::size_t zone, const char* label,
                const ShadowModel& shadow, Printed printed) {
    ExpectPrinted(ZoneCell(line, zone), shadow.point.X, 4, printed, line + " " + label);
    ExpectPrinted(ZoneCell(line, zone + 1), shadow.point.Y, 4, printed, line + " " + label);
}

// "Intercetti": the pair of columns headed "linea diurna estiva" holds the
// points of the real summer sun, the pair headed "linea diurna invernale"
// the real winter sun's, in the spherical-trigonometry table ("F" ticked)
// and, on walls drawn across the equator from their place and on the walls
// of level planes, in the analytic-geometry table (the hours of the
// solstices' block, whose declination is the day line's 23.445).
TEST_F(RealPlaceSeasons, InterceptTablesNameTheRealPlacesSolstices) {
    std::vector<Plane> planes(std::begin(kAcrossTheEquator), std::end(kAcrossTheEquator));
    planes.insert(planes.end(), std::begin(kLevelPlanes), std::end(kLevelPlanes));
    const std::size_t bothTables = planes.size();
    planes.insert(planes.end(), std::begin(kSameHemisphere), std::end(kSameHemisphere));
    for (const Plane& p : planes) {
        const bool across = &p < planes.data() + bothTables;
        for (const bool spherical : across ? std::vector{true, false} : std::vector{true}) {
            SCOPED_TRACE(Name(p) + (spherical ? " Trigonometria sferica" : " Geometria Analitica"));
            enter(p);
            if (!spherical && Val(f.txtInc.text()) != 0) {
                continue;  // the analytic-geometry table is a wall's
            }
            int rows = 0;
            ForEachSolsticePair(p, interceptTable(spherical),
                                [&](const std::string& line, std::size_t zone, const char* label,
                                    const ShadowModel& shadow) {
                                    if (!(shadow.facing > 1e-9) ||
                                        std::hypot(shadow.point.X, shadow.point.Y) > 100) {
                                        return;  // a sun behind the plane, or grazing it
                                    }
                                    ExpectPair(line, zone, label, shadow,
                                               spherical ? Printed::Rounded : Printed::Cut);
                                    ++rows;
                                });
            EXPECT_GT(rows, 0);
        }
    }
}

// "Geometria Analitica" of walls typed at their place: under "linea diurna
// invernale" the point of the real winter sun through the tip, under "linea
// diurna estiva" the summer sun's, on every hour of the solstices' block,
// those whose suns stand behind the wall or below the horizon included (the
// hour line meets both day lines there too, and the order of the roots of
// its equation follows no season).
TEST_F(RealPlaceSeasons, AnalyticTableOfAWallNamesEachPointsSunOnEveryHour) {
    const Plane walls[] = {
        {Entry::Typed, {"45", "0", "0"}, false},  {Entry::Typed, {"45", "-20", "0"}, false},
        {Entry::Typed, {"30", "60", "0"}, false}, {Entry::Typed, {"60", "-120", "0"}, false},
        {Entry::Typed, {"-45", "30", "0"}, true}, {Entry::Typed, {"-30", "-150", "0"}, true},
    };
    for (const Plane& p : walls) {
        SCOPED_TRACE(Name(p));
        enter(p);
        int behind = 0;
        ForEachSolsticePair(p, interceptTable(false),
                            [&](const std::string& line, std::size_t zone, const char* label,
                                const ShadowModel& shadow) {
                                if (std::fabs(shadow.facing) < 1e-3 ||
                                    std::hypot(shadow.point.X, shadow.point.Y) > 100) {
                                    return;  // a sun grazing the wall
                                }
                                behind += shadow.facing < 0 ? 1 : 0;
                                ExpectPair(line, zone, label, shadow, Printed::Cut);
                            });
        EXPECT_GT(behind, 0);
    }
}

}  // namespace
}  // namespace merivane::testing
