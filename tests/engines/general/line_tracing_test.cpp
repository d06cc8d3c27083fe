#include "engines/general/line_tracing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "application.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

TEST(FrameRule, IsStrictOnAllFourSides) {
    const DialFrame frame{-0.5, 0.6, 0.4, -0.8};  // x0, x1, y0, y1
    struct Case {
        double X, Y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},        {-0.5, 0, false}, {0.6, 0, false},
        {0, 0.4, false},     {0, -0.8, false}, {-0.49, 0.39, true},
        {0.59, -0.79, true}, {0.7, 0, false},  {0, -0.9, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame.contains(c.X, c.Y), c.inside) << c.X << ", " << c.Y;
    }
    // Bounds in the wrong order contain nothing.
    EXPECT_FALSE((DialFrame{0.6, -0.5, 0.4, -0.8}).contains(0, 0));
    EXPECT_FALSE((DialFrame{-0.5, 0.6, -0.8, 0.4}).contains(0, 0));
}

TEST(HorizonRule, KeepsTheShadowSideOfTheHorizon) {
    const double vertical = 0;
    const double horizontal = 90 * Pi / 180;  // equals pi/2 exactly
    const double pastHorizontal = 100 * Pi / 180;
    struct Case {
        HorizonRule rule;
        double i, Y, H;
        bool passes;
    };
    const Case cases[] = {
        {HorizonRule::Full, vertical, -0.1, 0, true},
        {HorizonRule::Full, vertical, 0, 0, true},  // on the horizon
        {HorizonRule::Full, vertical, 0.1, 0, false},
        {HorizonRule::Full, horizontal, 0.1, -1, true},
        {HorizonRule::Full, horizontal, -1, -1, true},
        {HorizonRule::Full, horizontal, -1.1, -1, false},
        {HorizonRule::Full, pastHorizontal, -2, -1, false},
        {HorizonRule::FirstCaseOnly, vertical, 0.1, 0, false},
        {HorizonRule::FirstCaseOnly, vertical, -0.1, 0, true},
        {HorizonRule::FirstCaseOnly, horizontal, -5, -1, true},
        {HorizonRule::None, vertical, 5, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesHorizonRule(c.rule, c.Y, c.i, c.H), c.passes)
            << static_cast<int>(c.rule) << " i=" << c.i << " Y=" << c.Y << " H=" << c.H;
    }
}

// A vertical wall facing south at latitude 45 with an orthostyle of 1 m, its
// horizon through the foot: the sun on the meridian at declination d
// projects to (0, -1 - ...), the equinox to (0, -1).
class TracciaCampioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.dati.LatitudineRad = 45 * Pi / 180;
        app.dati.Ortostilo = 1;
        app.dati.FattoreUnita = 1;
    }
    static double rad(double degrees) { return degrees * Pi / 180; }
    const auto& lines() const { return app.frmIX.daZoza1.lists().ListaLinee; }
    std::size_t segments() const { return lines().size() - 1; }

    ScriptedPlatform platform;
    Application app{platform};
    LineState line;
    DialFrame wide{-10, 10, 10, -10};
    LitSide wall{0.0, 1};
};

TEST_F(TracciaCampioneTest, JoinsEachNewSampleToThePreviousOneNewEndFirst) {
    line.TracciaCampione(app, wide, wall, 0, 0, 12, "hour");
    EXPECT_EQ(segments(), 0u);  // the first sample draws nothing
    line.TracciaCampione(app, wide, wall, 0, rad(15), 12, "hour");
    line.TracciaCampione(app, wide, wall, rad(23.445), rad(15), 12, "hour");
    ASSERT_EQ(segments(), 2u);
    const RecordLinea& first = lines()[1];
    EXPECT_NEAR(first.X1, 0.378937, 5e-7);  // the new sample, y negated
    EXPECT_NEAR(first.Y1, 1, 5e-7);
    EXPECT_NEAR(first.X2, 0, 1e-12);
    EXPECT_NEAR(first.Y2, 1, 5e-7);
    EXPECT_EQ(first.Color, QBColor(12));
    EXPECT_EQ(first.DrawWidth, 1);
    EXPECT_EQ(first.Layer, "hour");
    // The second segment starts where the first one's new end was.
    EXPECT_EQ(lines()[2].X2, first.X1);
    EXPECT_EQ(lines()[2].Y2, first.Y1);
    EXPECT_EQ(line.j(), 3);
}

TEST_F(TracciaCampioneTest, OnlyTheNewSampleIsTested) {
    const DialFrame frame{-10, 10, 10, -2};  // y1 = -2: the summer noon (Y -2.53) is out
    const auto trace = [&](double ds) {
        line.TracciaCampione(app, frame, wall, rad(ds), 0, 14, "hour");
    };
    trace(0);       // Y -1
    trace(23.445);  // Y -2.53: out, no segment
    EXPECT_EQ(segments(), 0u);
    trace(0);  // back in: drawn whole, back to the sample outside
    ASSERT_EQ(segments(), 1u);
    EXPECT_NEAR(lines()[1].Y2, 2.531519, 5e-7);
}

// A sun below the horizon (in front of the wall, its shadow above the
// horizon line) or behind the wall (above the horizon) casts no shadow: no
// segment ends on its sample, the one from it or the one to it.
TEST_F(TracciaCampioneTest, ASunThatDoesNotLightTheWallBreaksTheLine) {
    struct Unlit {
        const char* why;
        double d, t;  // degrees
    };
    for (const Unlit& sun : {Unlit{"below the horizon", -23, 80}, Unlit{"behind", 23.4, 100}}) {
        SCOPED_TRACE(sun.why);
        const std::size_t before = segments();
        line.TracciaCampione(app, wide, wall, 0, 0, 14, "hour");
        line.TracciaCampione(app, wide, wall, rad(sun.d), rad(sun.t), 14, "hour");
        line.TracciaCampione(app, wide, wall, 0, 0, 14, "hour");
        EXPECT_EQ(segments(), before);
        line.TracciaCampione(app, wide, wall, 0, rad(15), 14, "hour");
        EXPECT_EQ(segments(), before + 1);
        line.endLine();
    }
}

TEST_F(TracciaCampioneTest, ANewLineStartsAfterFineLinea) {
    line.TracciaCampione(app, wide, wall, 0, 0, 12, "hour");
    line.TracciaCampione(app, wide, wall, rad(10), 0, 12, "hour");
    line.endLine();
    EXPECT_EQ(line.j(), 0);
    line.TracciaCampione(app, wide, wall, 0, rad(15), 12, "hour");
    EXPECT_EQ(segments(), 1u);  // no segment from the old line to the new
}

TEST_F(TracciaCampioneTest, NoSegmentEndsOnASampleWhoseProjectionFailed) {
    // With an orthostyle of 1e308 the sun in front of the wall at 89.9999
    // degrees projects beyond double range: that sample fails, the others do
    // not. No horizon: the failure alone breaks the line.
    app.dati.Ortostilo = 1e308;
    const DialFrame huge{-1.7e308, 1.7e308, 1.7e308, -1.7e308};
    const LitSide front{std::nullopt, 1};
    const auto trace = [&](double t) {
        line.TracciaCampione(app, huge, front, 0, rad(t), 14, "hour");
    };
    trace(0);
    trace(89.9999);  // fails
    trace(0);        // would end on the failed sample
    EXPECT_EQ(segments(), 0u);
    trace(10);
    ASSERT_EQ(segments(), 1u);
    EXPECT_EQ(lines()[1].X2, 0);  // from the third sample, t = 0
    EXPECT_GT(lines()[1].X1, 0);
}

TEST_F(TracciaCampioneTest, ALineWhoseSamplesAllPassDrawsOneSegmentFewer) {
    for (int n = 0; n < 50; ++n) {
        line.TracciaCampione(app, wide, wall, rad(-20 + n * 0.5), rad(30), 14, "hour");
    }
    EXPECT_EQ(segments(), 49u);
}

TEST_F(TracciaCampioneTest, ALineLongerThanTheListsStopsDrawingAtTheirEnd) {
    for (int n = 0; n < LineState::kLastIndex + 5; ++n) {
        line.TracciaCampione(app, wide, wall, 0, rad(30), 14, "hour");
    }
    EXPECT_EQ(segments(), static_cast<std::size_t>(LineState::kLastIndex - 1));
}

// The caller's rules: the horizon on both ends, a rule on the two ends, the
// caller's width and layer; a missing sample breaks the line.
TEST_F(TracciaCampioneTest, TheCallersRulesAndStyle) {
    SegmentRules rules;
    rules.frame = wide;
    rules.horizonOrdinate = 0;
    rules.horizonOnBothEnds = true;
    rules.alsoRequired = [](const PlanePoint& newer, const PlanePoint& older) {
        return (newer.X > 0) == (older.X > 0);
    };
    const SegmentStyle style{13, 0, "Line"};
    const auto add = [&](std::optional<PlanePoint> p) { line.addSample(app, p, rules, style); };
    add(PlanePoint{0.5, 0.2});   // above the horizon
    add(PlanePoint{0.5, -0.2});  // its segment has an end above: not drawn
    EXPECT_EQ(segments(), 0u);
    add(PlanePoint{0.6, -0.3});
    ASSERT_EQ(segments(), 1u);
    EXPECT_EQ(lines()[1], (RecordLinea{"L", 0.6, 0.3, 0.5, 0.2, QBColor(13), 0, "Line"}));
    add(PlanePoint{-0.1, -0.3});  // across x = 0: the line's own rule refuses it
    add(std::nullopt);
    add(PlanePoint{-0.2, -0.3});  // would end on the missing sample
    EXPECT_EQ(segments(), 1u);
    add(PlanePoint{-0.3, -0.3});
    EXPECT_EQ(segments(), 2u);
    // On the newer end only, as the general generator's lines have it.
    rules.horizonOnBothEnds = false;
    add(PlanePoint{-0.3, 0.1});
    add(PlanePoint{-0.3, -0.1});
    EXPECT_EQ(segments(), 3u);
}

}  // namespace
}  // namespace merivane
