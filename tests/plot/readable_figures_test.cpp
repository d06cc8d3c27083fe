// Figures that keep reading: the items stored between beginGlyph and
// endGlyph make one figure; "Invert X" mirrors the figure of a southern dial
// to its mirrored place with its strokes the right way round, on every
// output, while every other item (and a northern dial's figure) is mirrored
// whole.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "plot/dxf_writer.h"
#include "plot_control.h"
#include "runtime/constants.h"

namespace merivane::testing {
namespace {

// The anchor (world metres, y downwards); coordinates are multiples of 1/64
// m, exact in binary, so a mirror of a mirror is the point itself.
constexpr double kAnchorX = 0.125, kAnchorY = 0.0625;
constexpr double kArcStart = 0.25, kArcEnd = 2;  // radians

// A small "F" with a hook and a dot: no mirror symmetry about its upright
// axis. `side` +1 draws it as written, -1 mirrored about that axis (the
// vertical through the anchor).
void DrawF(daZoza& z, double side) {
    const auto x = [side](double u) { return kAnchorX + side * u; };
    const double top = kAnchorY - 2 / 64.0, bottom = kAnchorY + 2 / 64.0;
    z.xLine(x(-1 / 64.0), bottom, x(-1 / 64.0), top, 12);  // the stem
    z.xLine(x(-1 / 64.0), top, x(1 / 64.0), top, 12);
    z.xLine(x(-1 / 64.0), kAnchorY, x(0.5 / 64.0), kAnchorY, 12);
    if (side > 0) {
        z.xCircle(x(1.5 / 64.0), bottom, 0.5 / 64.0, 9, -1, 1, kArcStart, kArcEnd);
    } else {
        z.xCircle(x(1.5 / 64.0), bottom, 0.5 / 64.0, 9, -1, 1, Pi - kArcEnd, Pi - kArcStart);
    }
    z.xCircle(x(-1 / 64.0), top, 0.25 / 64.0, 10);
    z.xPset(x(0.5 / 64.0), bottom, 14);
}

void DrawFigure(daZoza& z, bool keepsReading) {
    z.beginGlyph(kAnchorX, kAnchorY, HalfPi, keepsReading);
    DrawF(z, 1);
    z.endGlyph();
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

// Every call an output received, as text.
std::string Dump(const SurfaceCall& call) {
    struct Text {
        std::string operator()(const ClearCall&) const { return "clear"; }
        std::string operator()(const LineCall& c) const {
            return "line " + Number(c.x1) + " " + Number(c.y1) + " " + Number(c.x2) + " " +
                   Number(c.y2);
        }
        std::string operator()(const PointCall& c) const {
            return "point " + Number(c.x) + " " + Number(c.y);
        }
        std::string operator()(const CircleCall& c) const {
            return "circle " + Number(c.cx) + " " + Number(c.cy) + " " + Number(c.radius) + " " +
                   Number(c.startRad) + " " + Number(c.endRad);
        }
        std::string operator()(const BoxCall&) const { return "box"; }
        std::string operator()(const TextCall& c) const { return "text " + c.text; }
    };
    return std::visit(Text{}, call);
}

template <typename Calls>
std::string DumpAll(const Calls& calls) {
    std::string out;
    for (const auto& call : calls) {
        out += Dump(call) + "\n";
    }
    return out;
}

std::string PrinterDrawing(PlotControl& p) {
    std::string out;
    for (const PrinterCall& call : p.platform.recordingPrinter().calls()) {
        if (const auto* line = std::get_if<LineCall>(&call.op)) {
            out += Dump(*line) + "\n";
        } else if (const auto* circle = std::get_if<CircleCall>(&call.op)) {
            out += Dump(*circle) + "\n";
        } else if (const auto* point = std::get_if<PointCall>(&call.op)) {
            out += Dump(*point) + "\n";
        }
    }
    return out;
}

std::string DxfOf(PlotControl& p) {
    const daZoza& z = p.zoza;
    const SheetRect sheet{-z.ShiftX(), -z.ShiftY(), z.QuadranteL() - z.ShiftX(),
                          z.QuadranteH() - z.ShiftY()};
    return DxfWriter(DxfDrawing{z.lists(), z.FattoreInvX(), z.FattoreInvY(), z.QuadranteL(),
                                z.QuadranteH(), sheet})
        .Generate();
}

// One output of an inverted drawing: what `draw` gives there.
struct Output {
    const char* name;
    std::function<std::string(PlotControl&, const std::function<void(daZoza&)>& draw)> of;
};

const Output kOutputs[] = {
    {"screen, inverted after drawing",
     [](PlotControl& p, const auto& draw) {
         draw(p.zoza);
         p.picture->forget();
         p.zoza.cmdInvX.userClick();
         return DumpAll(p.picture->calls());
     }},
    {"screen, drawn while inverted",
     [](PlotControl& p, const auto& draw) {
         p.zoza.cmdInvX.userClick();
         p.picture->forget();
         draw(p.zoza);
         return DumpAll(p.picture->calls());
     }},
    {"screen, inverted three times",
     [](PlotControl& p, const auto& draw) {
         draw(p.zoza);
         for (int k = 0; k < 3; ++k) {
             p.picture->forget();
             p.zoza.cmdInvX.userClick();
         }
         return DumpAll(p.picture->calls());
     }},
    {"whole sheet printed",
     [](PlotControl& p, const auto& draw) {
         draw(p.zoza);
         p.zoza.cmdInvX.userClick();
         p.zoza.PrintAll();
         return PrinterDrawing(p);
     }},
    {"page cell printed",
     [](PlotControl& p, const auto& draw) {
         draw(p.zoza);
         p.zoza.cmdInvX.userClick();
         p.zoza.xTrovaA4(0.05, 0.05);
         p.zoza.PrintArea();
         return PrinterDrawing(p);
     }},
    {"DXF",
     [](PlotControl& p, const auto& draw) {
         draw(p.zoza);
         p.zoza.cmdInvX.userClick();
         return DxfOf(p);
     }},
};

// The sheet 0.5 m wide, 0.375 m high at 1:1, the origin 0.25 m from the left
// and 0.125 m from the top: the figure and its mirror both on it.
void SetSheet(PlotControl& p) {
    p.setSheet(0.375, 0.5, 1, 0.25, 0.125);
}

TEST(ReadableFigures, ASouthernFigureIsMirroredToItsPlaceAndReadsTheRightWay) {
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.name);
        PlotControl figure, written, plain, mirroredWhole;
        for (PlotControl* p : {&figure, &written, &plain, &mirroredWhole}) {
            SetSheet(*p);
        }
        // Inverted, the figure that keeps reading is the mirror about its own
        // axis of what is written, inverted like any item: its anchor moves to
        // -x, its strokes read as written.
        const std::string keptReading = output.of(figure, [](daZoza& z) { DrawFigure(z, true); });
        const std::string mirrored = output.of(plain, [](daZoza& z) { DrawF(z, 1); });
        EXPECT_EQ(keptReading, output.of(written, [](daZoza& z) { DrawF(z, -1); }));
        EXPECT_NE(keptReading, mirrored);
        // A northern dial's figure is mirrored whole, as every item is.
        EXPECT_EQ(output.of(mirroredWhole, [](daZoza& z) { DrawFigure(z, false); }), mirrored);
        // Its items are stored as passed, with the figure that holds them.
        ASSERT_EQ(figure.zoza.lists().Glyphs.size(), 1u);
        EXPECT_EQ(figure.zoza.lists().Glyphs[0],
                  (RecordGlyph{1, 7, kAnchorX, kAnchorY, HalfPi, true}));
    }
}

TEST(ReadableFigures, InvertingTwiceGivesTheDrawingBack) {
    PlotControl p;
    SetSheet(p);
    DrawFigure(p.zoza, true);
    p.zoza.xLine(-0.1, 0, 0.1, 0.05, 12, 1, true, "hour");
    p.picture->forget();
    p.zoza.Refresh();
    const std::string before = DumpAll(p.picture->calls());
    p.zoza.cmdInvX.userClick();
    p.picture->forget();
    p.zoza.cmdInvX.userClick();
    EXPECT_EQ(DumpAll(p.picture->calls()), before);
}

// A figure turned along a line of the dial: once mirrored it stands at its
// mirrored place along the mirrored line, and still reads the right way (its
// strokes keep their sense of turning), where a northern one reads from
// behind.
TEST(ReadableFigures, ATurnedFigureKeepsItsSenseOfTurning) {
    const double upright = Pi / 6;  // 30 degrees, counter-clockwise on paper
    // The upright stroke and the stroke a quarter turn clockwise from it (to
    // the right along the line of writing), from the anchor; y downwards.
    const double ux = std::cos(upright), uy = -std::sin(upright);
    const double rx = std::sin(upright), ry = std::cos(upright);
    const double length = 0.03;
    for (const bool keepsReading : {true, false}) {
        SCOPED_TRACE(keepsReading ? "keeps reading" : "mirrored whole");
        PlotControl p;
        SetSheet(p);
        p.zoza.cmdInvX.userClick();
        p.picture->forget();
        p.zoza.beginGlyph(kAnchorX, kAnchorY, upright, keepsReading);
        p.zoza.xLine(kAnchorX, kAnchorY, kAnchorX + length * ux, kAnchorY + length * uy, 12);
        p.zoza.xLine(kAnchorX, kAnchorY, kAnchorX + length * rx, kAnchorY + length * ry, 12);
        p.zoza.endGlyph();
        const auto lines = p.picture->callsOf<LineCall>();
        ASSERT_EQ(lines.size(), 2u);
        // Both strokes start at the anchor's mirrored place.
        EXPECT_NEAR(lines[0].x1, (-kAnchorX + 0.25) * 56700, 1e-6);
        EXPECT_NEAR(lines[0].y1, (kAnchorY + 0.125) * 56700, 1e-6);
        // The upright stroke leans the other way: the mirrored line.
        EXPECT_NEAR(lines[0].x2 - lines[0].x1, -length * ux * 56700, 1e-6);
        EXPECT_NEAR(lines[0].y2 - lines[0].y1, length * uy * 56700, 1e-6);
        // Written, the right stroke turns clockwise from the upright one on
        // paper: on the device (y downwards) their cross product is positive.
        const double cross = (lines[0].x2 - lines[0].x1) * (lines[1].y2 - lines[1].y1) -
                             (lines[0].y2 - lines[0].y1) * (lines[1].x2 - lines[1].x1);
        EXPECT_EQ(cross > 0, keepsReading);
    }
}

TEST(ReadableFigures, AFigureBegunInsideAnotherBelongsToItAndAnEmptyOneIsNotKept) {
    PlotControl p;
    SetSheet(p);
    p.zoza.beginGlyph(0, 0, HalfPi, true);
    p.zoza.endGlyph();  // nothing stored
    p.zoza.beginGlyph(kAnchorX, kAnchorY, HalfPi, true);
    p.zoza.xLine(0, 0, 0.01, 0, 12);
    p.zoza.beginGlyph(0.5, 0.5, 0, false);
    p.zoza.xLine(0, 0, 0, 0.01, 12);
    p.zoza.endGlyph();
    p.zoza.endGlyph();
    p.zoza.xLine(0, 0, 0.02, 0, 12);
    EXPECT_EQ(p.zoza.lists().Glyphs,
              (std::vector<RecordGlyph>{{1, 3, kAnchorX, kAnchorY, HalfPi, true}}));
    p.zoza.Clear();
    EXPECT_TRUE(p.zoza.lists().Glyphs.empty());
}

}  // namespace
}  // namespace merivane::testing
