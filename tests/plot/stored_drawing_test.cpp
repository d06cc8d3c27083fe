// A small drawing with every kind of item the plot control stores, on every
// layer the general generator draws on and the control's own ones: its DXF
// file is kept byte for byte in tests/fixtures/dxf_every_kind.dxf.
//
// The coordinates are multiples of 1/64 m (whole multiples of 15.625 mm, exact
// in binary) and the arcs lie between 0 and 360 degrees, so the file pins how
// the lists are stored and read back rather than how numbers are spelt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "plot/dxf_writer.h"
#include "plot_control.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    std::ifstream in(fs::path(MERIVANE_FIXTURES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The layers of the general generator's line families, in the order a run
// with every family ticked first stores them, then the control's own.
const char* const kLineLayers[] = {
    "Line",           "hour",       "half",          "quarter",      "Delta opt",
    "delta -23.445°", "delta -20°", "delta 20°",     "delta -11.5°", "delta 11.5°",
    "equinox",        "Analemma",   "Ita",           "Temp",         "polar style",
    "pillar",         "substyle",   "substyle hour", "AssiXY",       "sys:page",
};

// Two lines a layer, widths 0, 1 and 2 in turn, in the palette's colours;
// the last layer's second line runs off the sheet.
void drawLines(daZoza& zoza) {
    int n = 0;
    for (const char* layer : kLineLayers) {
        for (int k = 0; k < 2; ++k, ++n) {
            const double x = -0.5 + n / 64.0;
            const double y = 0.25 - k / 64.0;
            zoza.xLine(x, y, x + 0.125, y - 0.25 - n / 64.0, QBColor(n % 16), n % 3, true, layer);
        }
    }
    zoza.xLine(0.5, 0.5, 3.25, 0.5, 33023, 1, true, "sys:page");
    // The five-argument form: width 0, layer "Line".
    zoza.xLine(0, 0, 0.125, -0.125, QBColor(14));
}

TEST(StoredDrawing, EveryKindOfItemOnEveryLayerWritesTheFixtureDxf) {
    PlotControl plot;
    plot.setSheet(2.82, 1.97, 10, 1, 1);
    daZoza& zoza = plot.zoza;

    zoza.xBox(-0.5, -0.4, 0.6, 0.8, QBColor(15), false, true, "Cornice");
    drawLines(zoza);
    zoza.xPset(0.25, -0.5, QBColor(6));
    zoza.xPset(0.125, 0.375, QBColor(7), true, "sun");
    zoza.xPset(-0.0625, 0.5, QBColor(10));
    zoza.xCircle(0.125, -0.25, 0.0625, 0, -1, 1, 1.0, 0);  // end angle 0: a circle
    zoza.xCircle(0.125, -0.25, 0.0625, QBColor(10), 5, 0.5, HalfPi, Pi, true, "arc");
    zoza.xCircle(-0.2, 0.1, 0.025, QBColor(12), -1, 1, Pi, 3 * HalfPi);
    zoza.xBox(-0.125, -0.0625, 0.25, 0.125, QBColor(2), true, true, "Filled");
    zoza.xBox(0, 0, 0.0625, 0.0625, QBColor(3), false);
    zoza.xPlineStart("edge");
    zoza.xPLineVertex(0, 0, 12, "edge");
    zoza.xPLineVertex(0.125, 0, 12, "edge");
    zoza.xPLineVertex(0.125, 0.125, 12, "edge");
    zoza.xPlineEnd("edge");
    zoza.Dati("not exported", 0.125, 0.125);
    zoza.xLine(0.25, 0.25, 0.375, 0.125, QBColor(9), 1, true, "hour");  // "hour" again, later

    plot.platform.queueInputBox("every_kind");
    zoza.cmdDxf.userClick();
    EXPECT_EQ(plot.platform.readFile("every_kind.dxf"), fixture("dxf_every_kind.dxf"));
}

// The file is the export's text in Windows-1252, whatever the layer names
// hold: accents, characters the code page lacks ("?"), broken UTF-8 ("?"),
// a line break (which ends the line there).
TEST(StoredDrawing, TheFileIsTheExportInWindows1252) {
    struct Case {
        const char* layer;
        const char* written;  // the layer's line in the file
    };
    const Case cases[] = {
        {"Ora \xC3\xA8", "Ora \xE8"},                // è
        {"\xE2\x82\xAC 20\xC2\xB0", "\x80 20\xB0"},  // € and °
        {"\xCE\xA9mega", "?mega"},                   // not in the code page
        {"cut \xC3", "cut ?"},                       // a sequence cut short
        {"\xC3(x", "?(x"},                           // a lead byte before ASCII
        {"two\nlines", "two\r\nlines"},
    };
    for (const Case& c : cases) {
        PlotControl plot;
        plot.zoza.xLine(0, 0, 0.125, 0, 255, 1, true, "plain");
        plot.zoza.xLine(0, 0, 0.125, 0, 255, 1, true, c.layer);
        plot.zoza.xLine(0, 0, 0.125, 0, 255, 1, true, "plain again");
        const daZoza& z = plot.zoza;
        const SheetRect sheet{-z.ShiftX(), -z.ShiftY(), z.QuadranteL() - z.ShiftX(),
                              z.QuadranteH() - z.ShiftY()};
        const DxfDrawing drawing{z.lists(),      z.FattoreInvX(), z.FattoreInvY(),
                                 z.QuadranteL(), z.QuadranteH(),  sheet};
        const std::string bytes = DxfFileBytes(drawing);
        EXPECT_NE(bytes.find(std::string(" 8 \r\n") + c.written + "\r\n 62 "), std::string::npos)
            << c.written;
        EXPECT_NE(bytes.find(" 8 \r\nplain again\r\n"), std::string::npos) << c.written;
    }
}

}  // namespace
}  // namespace merivane::testing
