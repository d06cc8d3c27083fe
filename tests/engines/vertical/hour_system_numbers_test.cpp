#include "engines/vertical/hour_system_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plot/display_lists.h"
#include "runtime/palette.h"
#include "support/recording_picture.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

using testing::RecordingPicture;
using testing::SunAtPoint;
using testing::SunOnDial;
using testing::SunsetHourAngle;
using testing::TextCall;
using testing::VerticalDialTest;

// A number as written: its text and the point handed to Dati (the canvas's
// y downwards).
struct Written {
    std::string text;
    double x, y;
};

// The routines and what sets their numbers apart.
struct Member {
    const char* name;
    void (*routine)(const RunContext&);
    Rgb colour;
    // The system's hour angle of number n on a day whose sunset hour angle
    // is H0, radians, before the difference of longitude.
    double (*hourAngle)(double n, double H0);
};

const Member kBabylonian{"Babylonian", NumeriBabilonici, QBColor(13),
                         [](double n, double H0) { return n * 15 * Pi / 180 - H0; }};
const Member kTemporary{"temporary", NumeriTemporari, QBColor(6),
                        [](double k, double H0) { return H0 * (k / 6 - 1); }};
const Member kItalic{"Italic", NumeriItalici, RGB(255, 0, 0),
                     [](double K, double H0) { return K * 15 * Pi / 180 + H0 - 2 * Pi; }};

// Latitude 40, a south wall, orthostyle 0.1 m, the frame x0 -1, x1 1, y0
// 0.2, y1 -1; the text calls recorded with their colour.
class WallHourNumbersTest : public VerticalDialTest {
protected:
    void SetUp() override {
        auto made = std::make_unique<RecordingPicture>();
        picture = made.get();
        plot.setPicture(std::move(made));
        VerticalDialTest::SetUp();
        tick(f.ckFunzione, false);
        type({{&f.txtLonG, "0"}});
        wall(40, 0, 0.1);
        frame("-1", "1", "0.2", "-1");
    }

    // The texts stored from the one numbered `from` on, their blanks kept.
    std::vector<Written> written(std::size_t from = 1) const {
        std::vector<Written> found;
        for (std::size_t k = from; k < lists().ListaTesti.size(); ++k) {
            const RecordTesto& t = lists().ListaTesti[k];
            std::string text = t.Testo;
            text.resize(text.find_last_not_of(' ') + 1);
            // The Babylonian and Italic numbers end in a blank.
            if (t.Testo[0] == ' ') {
                text += ' ';
            }
            found.push_back({text, t.X, t.Y});
        }
        return found;
    }
    std::size_t nextText() const { return lists().ListaTesti.size(); }

    // Every written number stands where the tip's shadow falls at its hour
    // on the solstice day: the sun in front of the wall and up, at
    // declination 23.445 and at the number's hour angle (hour `shift` later),
    // H0 at LatitudineIniziale, moved by DifferenzaLongitudine.
    void expectOnTheirHours(const Member& member, const std::vector<Written>& numbers,
                            double shift = 0) const {
        for (const Written& w : numbers) {
            SCOPED_TRACE(w.text);
            const SunOnDial sun = SunAtPoint(model(), {w.x, -w.y});
            EXPECT_NEAR(sun.declination, 23.445 * kDegree, 1e-9);
            EXPECT_GE(sun.altitude, 0);
            const double H0 = SunsetHourAngle(dati.LatitudineIniziale, 23.445 * kDegree);
            EXPECT_NEAR(
                sun.hourAngle,
                member.hourAngle(std::stod(w.text) + shift, H0) + dati.DifferenzaLongitudine, 1e-9);
        }
    }

    RecordingPicture* picture = nullptr;
};

// Latitude 40, a wall facing south and one declining 30 west: which numbers
// each routine writes, in its order, and where.
TEST_F(WallHourNumbersTest, TheNumbersOnTheSolsticeLine) {
    struct Case {
        const Member* member;
        const char* wallDeclination;
        std::vector<Written> expected;
    };
    const Case cases[] = {
        {&kBabylonian,
         "0",
         {{" 5 ", -0.3193, 0.4827},
          {" 6 ", -0.1365, 0.3723},
          {" 7 ", -0.0360, 0.3392},
          {" 8 ", 0.0497, 0.3417},
          {" 9 ", 0.1564, 0.3822},
          {" 10 ", 0.3681, 0.5167}}},
        {&kTemporary,
         "0",
         {{"4", -0.3345, 0.4932},
          {"5", -0.1148, 0.3626},
          {"6", 0, 0.3364},
          {"7", 0.1148, 0.3626},
          {"8", 0.3345, 0.4932}}},
        {&kItalic,
         "0",
         {{" 14 ", -0.3681, 0.5167},
          {" 15 ", -0.1564, 0.3822},
          {" 16 ", -0.0497, 0.3417},
          {" 17 ", 0.0360, 0.3392},
          {" 18 ", 0.1365, 0.3723},
          {" 19 ", 0.3193, 0.4827}}},
        {&kBabylonian,
         "30",
         {{" 7 ", -0.1183, 0.4945},
          {" 8 ", -0.0063, 0.3066},
          {" 9 ", 0.0519, 0.2319},
          {" 10 ", 0.0993, 0.1909},
          {" 11 ", 0.1513, 0.1647},
          {" 12 ", 0.2249, 0.1465},
          {" 13 ", 0.3662, 0.1342},
          {" 14 ", 0.8721, 0.1331}}},
        {&kTemporary,
         "30",
         {{"6", -0.0577, 0.3885},
          {"7", 0.0343, 0.2518},
          {"8", 0.0944, 0.1943},
          {"9", 0.1594, 0.1619},
          {"10", 0.2646, 0.1412},
          {"11", 0.5668, 0.1308}}},
        {&kItalic,
         "30",
         {{" 16 ", -0.1506, 0.5531},
          {" 17 ", -0.0180, 0.3243},
          {" 18 ", 0.0441, 0.2404},
          {" 19 ", 0.0920, 0.1960},
          {" 20 ", 0.1424, 0.1681},
          {" 21 ", 0.2109, 0.1489},
          {" 22 ", 0.3353, 0.1357},
          {" 23 ", 0.7189, 0.1314}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.member->name << " D " << c.wallDeclination);
        f.txtDec.setText(c.wallDeclination);
        LeggiDatiPiana(app);
        const std::size_t from = nextText();
        const std::size_t calls = picture->calls().size();
        c.member->routine(app);
        const std::vector<Written> numbers = written(from);
        ASSERT_EQ(numbers.size(), c.expected.size());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            EXPECT_EQ(numbers[k].text, c.expected[k].text);
            EXPECT_NEAR(numbers[k].x, c.expected[k].x, 1e-4) << c.expected[k].text;
            EXPECT_NEAR(numbers[k].y, c.expected[k].y, 1e-4) << c.expected[k].text;
        }
        expectOnTheirHours(*c.member, numbers);
        // Written in the routine's colour, which then goes back to white.
        std::size_t texts = 0;
        for (std::size_t k = calls; k < picture->calls().size(); ++k) {
            if (const auto* text = std::get_if<TextCall>(&picture->calls()[k])) {
                EXPECT_EQ(text->colour, c.member->colour);
                ++texts;
            }
        }
        EXPECT_EQ(texts, numbers.size());
        EXPECT_EQ(plot.ForeColor(), 0xFFFFFFu);
    }
}

// With ckFunzione ticked each Italic number stands at the point of half an
// hour later and keeps its text: " 16 " at 16.5 Italic hours.
TEST_F(WallHourNumbersTest, TheFunctionBoxMovesTheItalicNumbersHalfAnHour) {
    tick(f.ckFunzione);
    NumeriItalici(app);
    const std::vector<Written> numbers = written();
    ASSERT_EQ(numbers.size(), 7u);
    EXPECT_EQ(numbers[0].text, " 13 ");
    EXPECT_EQ(numbers[3].text, " 16 ");
    EXPECT_NEAR(numbers[3].x, -0.0065, 5e-5);
    EXPECT_NEAR(numbers[3].y, 0.3365, 5e-5);
    expectOnTheirHours(kItalic, numbers, 0.5);
}

// The hour angles follow the sunrise and sunset of the dial first entered
// and its difference of longitude; the sun's azimuth and altitude the
// latitude of the dial drawn.
TEST_F(WallHourNumbersTest, TheDialFirstEnteredGivesTheHours) {
    holdAsTransformed();
    dati.LatitudineIniziale = 44 * kDegree;
    dati.DifferenzaLongitudine = -0.05;
    for (const Member* member : {&kBabylonian, &kTemporary, &kItalic}) {
        SCOPED_TRACE(member->name);
        const std::size_t from = nextText();
        member->routine(app);
        const std::vector<Written> numbers = written(from);
        EXPECT_GE(numbers.size(), 4u);
        expectOnTheirHours(*member, numbers);
    }
}

// Where the sun at the solstice does not set at the latitude first entered
// there are no hours to number; on a dial first entered as horizontal only
// the temporary numbers are written. Either way the unit factor is set and
// the text colour ends white.
TEST_F(WallHourNumbersTest, DaysWithoutSunsetAndDialsFirstEnteredAsHorizontal) {
    struct Case {
        double firstLatitude, firstInclination;
        bool babylonian, temporary, italic;
    };
    const Case cases[] = {
        {70, 0, false, false, false},
        {40, 90, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstLatitude << " " << c.firstInclination);
        holdAsTransformed();
        dati.LatitudineIniziale = c.firstLatitude * kDegree;
        dati.InclinazioneInizialeGradi = c.firstInclination;
        tick(f.ChCentimetro);
        type({{&f.txtX0, "-1000"}, {&f.txtX1, "1000"}, {&f.txtY0, "200"}, {&f.txtY1, "-1000"}});
        dati.Ortostilo = 100;
        const bool writes[] = {c.babylonian, c.temporary, c.italic};
        int k = 0;
        for (const Member* member : {&kBabylonian, &kTemporary, &kItalic}) {
            const std::size_t from = nextText();
            dati.FattoreUnita = 1;
            member->routine(app);
            EXPECT_EQ(written(from).empty(), !writes[k++]) << member->name;
            EXPECT_EQ(dati.FattoreUnita, 0.001);
            EXPECT_EQ(plot.ForeColor(), 0xFFFFFFu);
        }
    }
}

// The numbers stand on the real place's summer solstice: on the equivalent
// wall of a plane south of the equator that wall holds north of it (-30/180/45
// turned by "Trasforma"), the December sun. Each number stands at that sun's
// shadow on the plane as built at its hour of the real place's day, and every
// hour whose sun lights the plane inside the frame has its number.
TEST_F(WallHourNumbersTest, AcrossTheEquatorTheNumbersStandOnThePlacesSummer) {
    wideSheet();
    wideFrame();
    tick(f.ck_Etna, false);
    type({{&f.txtLAT, "-30"},
          {&f.txtDec, "180"},
          {&f.txtInc, "45"},
          {&f.TxtStilo, "0.1"},
          {&f.txtLonG, "7"}});
    f.cmdTrasforma.click();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    LeggiDatiPiana(app);
    const testing::DialPlane built =
        testing::BuiltPlane({-30 * kDegree, 180 * kDegree, 45 * kDegree, 0.1});
    const double summer = -23.445 * kDegree;
    const double H0 = SunsetHourAngle(built.phi, summer);
    const struct {
        const Member* member;
        std::vector<double> hours;
    } members[] = {
        {&kBabylonian, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {&kTemporary, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {&kItalic, {12, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const auto& [member, hours] : members) {
        SCOPED_TRACE(member->name);
        const std::size_t from = nextText();
        member->routine(app);
        const std::vector<Written> numbers = written(from);
        std::size_t next = 0;
        for (const double hour : hours) {
            SCOPED_TRACE(hour);
            const double t = member->hourAngle(hour, H0);  // at the real place
            const testing::ShadowModel shadow = testing::ShadowOfSun(built, summer, t);
            const double up = testing::SunDirection(built.phi, summer, t).u;
            if (!(shadow.facing > 1e-9 && up > 1e-9 && std::fabs(shadow.point.X) < 10 &&
                  std::fabs(shadow.point.Y) < 10)) {
                continue;
            }
            ASSERT_LT(next, numbers.size());
            EXPECT_EQ(std::stod(numbers[next].text), hour);
            EXPECT_NEAR(numbers[next].x, shadow.point.X, 1e-7);
            EXPECT_NEAR(-numbers[next].y, shadow.point.Y, 1e-7);
            ++next;
        }
        EXPECT_EQ(next, numbers.size());
        EXPECT_GE(next, 4u);
    }
}

TEST_F(WallHourNumbersTest, AFrameWithoutInsideLetsNoNumberThrough) {
    frame("1", "-1", "0.2", "-1");
    for (const Member* member : {&kBabylonian, &kTemporary, &kItalic}) {
        member->routine(app);
    }
    frame("-1", "1", "-1", "0.2");
    for (const Member* member : {&kBabylonian, &kTemporary, &kItalic}) {
        member->routine(app);
    }
    EXPECT_TRUE(written().empty());
}

// Through "Esegui": which hour systems get their numbers. The temporary
// numbers give way to the Italic or Babylonian ones; any value of ckRomani
// but unticked (a greyed box too) leaves out all three.
TEST_F(WallHourNumbersTest, EseguiWritesTheNumbersTheBoxesAskFor) {
    struct Case {
        int italic, babylonian, temporary, romani;
        std::vector<std::string> colours;
    };
    const Case cases[] = {
        {0, 0, 1, 0, {"temporary"}},
        {0, 1, 1, 0, {"Babylonian"}},
        {1, 0, 1, 0, {"Italic"}},
        {0, 1, 0, 1, {}},
        {0, 0, 1, 2, {}},
    };
    for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale,
                          &f.ck_Orizzonte, &f.ck_Lemniscate, &f.ck_Sustilare, &f.ck_Triangolo,
                          &f.CkQibla, &f.ckAlt, &f.ckAz, &f.ckAsr, &f.ckArabi}) {
        tick(*box, false);
    }
    type({{&f.txtLAT, "40"}, {&f.txtDec, "0"}, {&f.TxtStilo, "0.1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.italic << c.babylonian << c.temporary << c.romani);
        f.ck_Italiche.setValue(c.italic);
        f.ck_babiloniche.setValue(c.babylonian);
        f.ckTemp.setValue(c.temporary);
        f.ck_Italiche.setValue(c.italic);
        f.ckRomani.setValue(c.romani);
        const std::size_t calls = picture->calls().size();
        esegui();
        std::vector<std::string> colours;
        for (std::size_t k = calls; k < picture->calls().size(); ++k) {
            const auto* text = std::get_if<TextCall>(&picture->calls()[k]);
            if (!text) {
                continue;
            }
            for (const Member* member : {&kBabylonian, &kTemporary, &kItalic}) {
                if (text->colour == member->colour &&
                    (colours.empty() || colours.back() != member->name)) {
                    colours.push_back(member->name);
                }
            }
        }
        EXPECT_EQ(colours, c.colours);
    }
}

}  // namespace
}  // namespace merivane
