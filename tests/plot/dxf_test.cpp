// The DXF export: the file's bytes, the entities of each kind of item, the
// inversions, the colours, the proposed name, and the viewer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "plot/dxf_writer.h"
#include "plot_control.h"
#include "runtime/constants.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::string fixture(const std::string& name) {
    std::ifstream in(fs::path(MERIVANE_FIXTURES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The sheet of 2.82 m by 1.97 m; the origin 1 m from the left and the top.
class DxfExport : public ::testing::Test {
protected:
    DxfExport() { plot.setSheet(2.82, 1.97, 10, 1, 1); }

    daZoza& zoza() { return plot.zoza; }
    ScriptedPlatform& platform() { return plot.platform; }

    // The file's bytes, exported as the user would with the name given.
    std::string exportAs(const std::string& answer) {
        platform().queueInputBox(answer);
        zoza().cmdDxf.userClick();
        return platform().readFile(answer + ".dxf");
    }

    // The lines of the ENTITIES section as the writer makes them now.
    std::vector<std::string> entities() {
        const SheetRect sheet{-zoza().ShiftX(), -zoza().ShiftY(),
                              zoza().QuadranteL() - zoza().ShiftX(),
                              zoza().QuadranteH() - zoza().ShiftY()};
        const DxfDrawing drawing{zoza().lists(),      zoza().FattoreInvX(), zoza().FattoreInvY(),
                                 zoza().QuadranteL(), zoza().QuadranteH(),  sheet};
        const std::string text = DxfWriter(drawing).Generate();
        const std::string begin = "ENTITIES\r\n";
        const std::string end = " 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n";
        const std::size_t from = text.find(begin) + begin.size();
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
        std::vector<std::string> lines;
        for (std::size_t at = from; at < text.size() - end.size();) {
            const std::size_t eol = text.find("\r\n", at);
            lines.push_back(text.substr(at, eol - at));
            at = eol + 2;
        }
        return lines;
    }

    PlotControl plot;
};

TEST_F(DxfExport, AnEmptyDrawingIsTheHeaderAndAnEmptyEntitiesSection) {
    EXPECT_EQ(exportAs("empty"), fixture("dxf_empty.dxf"));
}

TEST_F(DxfExport, ALineIsWrittenInMillimetresWithYUpwards) {
    zoza().xLine(0.1, -0.2, 0.3, -0.2, 255, 1, true, "hour");
    EXPECT_EQ(exportAs("line"), fixture("dxf_one_line.dxf"));
}

// The file holds what the sheet holds: a line is cut to the sheet as the
// screen cuts it, under the invert factors (the axes' and the page
// outlines' lines before them, as the screen keeps their place), and the
// header's extents are the sheet's corners in millimetres.
TEST_F(DxfExport, ALineIsCutToTheSheetAsTheScreenShowsIt) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;  // stored, metres, y downwards
        const char* layer;
        bool invertX;
        std::vector<std::string> ends;  // 10, 20, 11, 21; none when nothing is left
    };
    // The sheet runs from x = -1 to 0.97 m and from y = -1 to 1.82 m.
    const Case kCases[] = {
        {"on the sheet", 0.1, -0.2, 0.3, -0.2, "hour", false, {"100", "200", "300", "200"}},
        {"across its right edge", 0.5, -0.5, 3, -0.5, "hour", false, {"500", "500", "970", "500"}},
        {"beside it", 2, 0, 3, 0, "hour", false, {}},
        {"to infinity both ways",
         -6e9,
         -0.3,
         6e9,
         -0.3,
         "Ore_astro",
         false,
         {"-1000", "300", "970", "300"}},
        {"inverted, across the left edge",
         0.5,
         -0.5,
         3,
         -0.5,
         "hour",
         true,
         {"-500", "500", "-1000", "500"}},
        {"an axis, cut where the screen keeps it",
         0.5,
         0.3,
         3,
         0.3,
         "AssiXY",
         true,
         {"-500", "-300", "-970", "-300"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        zoza().Clear();
        if (c.invertX) {
            static_cast<CommandButton&>(*plot.host.find("cmdInvX")).userClick();
        }
        zoza().xLine(c.x1, c.y1, c.x2, c.y2, 255, 1, true, c.layer);
        std::vector<std::string> expected;
        if (!c.ends.empty()) {
            expected = {" 0 ",  "LINE",    " 8 ",  c.layer,   " 62 ", " 1 ",
                        " 10 ", c.ends[0], " 20 ", c.ends[1], " 30 ", "0",
                        " 11 ", c.ends[2], " 21 ", c.ends[3], " 31 ", "0"};
        }
        EXPECT_EQ(entities(), expected);
        if (c.invertX) {
            static_cast<CommandButton&>(*plot.host.find("cmdInvX")).userClick();
        }
    }
    const std::string file = exportAs("extents");
    EXPECT_NE(file.find("$EXTMAX\r\n 10 \r\n970\r\n 20 \r\n1000\r\n"), std::string::npos);
    EXPECT_NE(file.find("$EXTMIN\r\n 10 \r\n-1000\r\n 20 \r\n-1820\r\n"), std::string::npos);
}

// Points, circles and arcs are kept where some of them shows on the sheet
// (a circle or arc then whole) and left out where nothing does, as a line
// beside the sheet is: a circle placed at infinity never reaches the file.
TEST_F(DxfExport, PointsCirclesAndArcsOffTheSheetAreLeftOut) {
    struct Case {
        const char* name;
        const char* kind;     // "point", "circle" or "arc"
        double x, y, radius;  // stored, metres, y downwards
        bool invertX;
        bool sheetMovedAfter;  // the origin moved 2 m to the right once it is stored
        const char* entity;    // the entity written, or nullptr for none
    };
    // The sheet runs from x = -1 to 0.97 m and from y = -1 to 1.82 m.
    const Case kCases[] = {
        {"a point on the sheet", "point", 0.25, -0.5, 0, false, false, "POINT"},
        {"a point on its edge", "point", -1, -0.5, 0, false, false, "POINT"},
        {"a point the sheet no longer holds", "point", 0.25, -0.5, 0, false, true, nullptr},
        {"a point beside it, inverted onto it", "point", 0.99, -0.5, 0, true, false, "POINT"},
        {"a circle on the sheet", "circle", 0.1, -0.2, 0.05, false, false, "CIRCLE"},
        {"a circle across its edge", "circle", 1, -0.2, 0.05, false, false, "CIRCLE"},
        {"a circle of negative radius on it", "circle", 0.1, -0.2, -0.05, false, false, "CIRCLE"},
        {"a circle beside it", "circle", 1.1, -0.2, 0.05, false, false, nullptr},
        {"a circle the sheet no longer holds", "circle", 0.1, -0.2, 0.05, false, true, nullptr},
        {"a circle round the whole sheet", "circle", 0, 0, 10, false, false, nullptr},
        {"a circle at infinity", "circle", -4.9e8, 4.3e6, 0.01, false, false, nullptr},
        {"an arc beside it", "arc", 0.1, -1.2, 0.05, false, false, nullptr},
        {"an arc across its corner", "arc", -1, -1, 0.05, false, false, "ARC"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        zoza().Clear();
        if (c.invertX) {
            static_cast<CommandButton&>(*plot.host.find("cmdInvX")).userClick();
        }
        const std::string kind = c.kind;
        if (kind == "point") {
            zoza().xPset(c.x, c.y, 255, true, "sun");
        } else if (kind == "circle") {
            zoza().xCircle(c.x, c.y, c.radius, 255, -1, 1, 1.0, 0);
        } else {
            zoza().xCircle(c.x, c.y, c.radius, 255, -1, 1, HalfPi, Pi, true, "arc");
        }
        if (c.sheetMovedAfter) {
            zoza().setShiftX(3);
        }
        const std::vector<std::string> written = entities();
        zoza().setShiftX(1);
        if (c.entity == nullptr) {
            EXPECT_THAT(written, IsEmpty());
        } else {
            ASSERT_GE(written.size(), 2u);
            EXPECT_EQ(written[1], c.entity);
        }
        if (c.invertX) {
            static_cast<CommandButton&>(*plot.host.find("cmdInvX")).userClick();
        }
    }
}

TEST_F(DxfExport, EachKindOfItem) {
    zoza().xPset(0.25, -0.5, 0xFFFFFF, true, "sun");
    zoza().xBox(-0.1, -0.05, 0.2, 0.1, 7, false, true, "Cornice");
    zoza().xCircle(0.1, -0.2, 0.05, 0, -1, 1, 1.0, 0);  // end angle 0: a circle
    zoza().xCircle(0.1, -0.2, 0.05, 65280, -1, 1, HalfPi, Pi, true, "arc");
    // clang-format off
    EXPECT_THAT(entities(), ElementsAreArray<std::string>({
        " 0 ", "POINT", " 8 ", "sun", " 62 ", " 7 ",
            " 10 ", "250", " 20 ", "500", " 30 ", "0",
        " 0 ", "LINE", " 8 ", "Cornice", " 62 ", " 7 ",
            " 10 ", "-100", " 20 ", "50", " 30 ", "0", " 11 ", "200", " 21 ", "50", " 31 ", "0",
        " 0 ", "LINE", " 8 ", "Cornice", " 62 ", " 7 ",
            " 10 ", "200", " 20 ", "50", " 30 ", "0", " 11 ", "200", " 21 ", "-100", " 31 ", "0",
        " 0 ", "LINE", " 8 ", "Cornice", " 62 ", " 7 ",
            " 10 ", "200", " 20 ", "-100", " 30 ", "0", " 11 ", "-100", " 21 ", "-100", " 31 ", "0",
        " 0 ", "LINE", " 8 ", "Cornice", " 62 ", " 7 ",
            " 10 ", "-100", " 20 ", "-100", " 30 ", "0", " 11 ", "-100", " 21 ", "50", " 31 ", "0",
        " 0 ", "CIRCLE", " 8 ", "Circle", " 62 ", " 0 ",
            " 10 ", "100", " 20 ", "200", " 30 ", "0", " 40 ", "50",
        " 0 ", "ARC", " 8 ", "arc", " 62 ", " 7 ",
            " 10 ", "100", " 20 ", "200", " 30 ", "0", " 40 ", "50", " 50 ", "90", " 51 ", "180",
    }));
    // clang-format on
}

TEST_F(DxfExport, APolylineRepeatsItsSharedVerticesAndTheNextFigureKeepsItsRecord) {
    zoza().xPlineStart("edge");
    zoza().xPLineVertex(0, 0, 12, "edge");
    zoza().xPLineVertex(0.1, 0, 12, "edge");
    zoza().xPLineVertex(0.1, 0.1, 12, "edge");
    zoza().xPlineEnd("edge");
    zoza().xCircle(0.2, 0, 0.01, 9);
    // clang-format off
    EXPECT_THAT(entities(), ElementsAreArray<std::string>({
        " 0 ", "POLYLINE", " 8 ", "edge", " 62 ", " 4 ", " 70 ", " 0 ",
            " 10 ", "0", " 20 ", "0", " 30 ", "0",
        " 0 ", "VERTEX", " 8 ", "edge", " 10 ", "0", " 20 ", "0",
        " 0 ", "VERTEX", " 8 ", "edge", " 10 ", "100", " 20 ", "0",
        " 0 ", "VERTEX", " 8 ", "edge", " 10 ", "100", " 20 ", "0",
        " 0 ", "VERTEX", " 8 ", "edge", " 10 ", "100", " 20 ", "-100",
        " 0 ", "SEQEND", " 8 ", "edge",
        " 0 ", "CIRCLE", " 8 ", "Circle", " 62 ", " 9 ",
            " 10 ", "200", " 20 ", "0", " 30 ", "0", " 40 ", "10",
    }));
    // clang-format on
}

// Every x (codes 10 and 11) or every y (20 and 21) comes out negated, on
// every layer: the axes and page outlines, which keep their place on the
// screen, too.
TEST_F(DxfExport, AnInversionNegatesItsCoordinateOnEveryLayer) {
    zoza().xLine(0.1, -0.2, 0.3, -0.25, 255, 1, true, "hour");
    zoza().xLine(-0.5, 0.3, 0.5, 0.3, 12, 1, true, "AssiXY");
    zoza().xLine(-0.4, -0.2, -0.3, 0.1, 33023, 1, true, "sys:page");
    zoza().xPset(0.25, -0.5, 9);
    zoza().xBox(-0.1, -0.05, 0.2, 0.1, 7, false, true, "Cornice");
    const std::vector<std::string> plain = entities();
    const DisplayLists stored = zoza().lists();

    struct Case {
        const char* button;
        std::vector<std::string> negatedCodes;
    };
    const Case cases[] = {{"cmdInvX", {" 10 ", " 11 "}}, {"cmdInvY", {" 20 ", " 21 "}}};
    for (const Case& c : cases) {
        auto& button = static_cast<CommandButton&>(*plot.host.find(c.button));
        button.userClick();
        plot.picture->forget();
        const std::vector<std::string> inverted = entities();
        EXPECT_EQ(entities(), inverted);  // twice the same
        EXPECT_THAT(plot.picture->calls(), IsEmpty());
        EXPECT_EQ(zoza().lists(), stored);
        ASSERT_EQ(inverted.size(), plain.size());
        for (std::size_t i = 1; i < plain.size(); ++i) {
            const bool negated = std::find(c.negatedCodes.begin(), c.negatedCodes.end(),
                                           plain[i - 1]) != c.negatedCodes.end();
            const std::string expected = !negated             ? plain[i]
                                         : plain[i][0] == '-' ? plain[i].substr(1)
                                                              : "-" + plain[i];
            EXPECT_EQ(inverted[i], expected)
                << c.button << " line " << i << " after " << plain[i - 1];
        }
        button.userClick();
    }
}

TEST_F(DxfExport, AnInvertedArcIsMirroredWhole) {
    struct Case {
        double invX, invY;
        std::vector<std::string> centreAndAngles;  // 10, 20, 50, 51
    };
    const Case cases[] = {
        {1, 1, {"100", "200", "90", "180"}},     // the upper left quarter
        {-1, 1, {"-100", "200", "0", "90"}},     // upper right
        {1, -1, {"100", "-200", "180", "270"}},  // lower left
        {-1, -1, {"-100", "-200", "270", "0"}},
    };
    zoza().xCircle(0.1, -0.2, 0.05, 0, -1, 1, HalfPi, Pi);
    for (const Case& c : cases) {
        zoza().setFattoreInvX(c.invX);
        zoza().setFattoreInvY(c.invY);
        const std::vector<std::string> lines = entities();
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[1], "ARC");
        EXPECT_THAT((std::vector<std::string>{lines[7], lines[9], lines[15], lines[17]}),
                    ElementsAreArray(c.centreAndAngles))
            << c.invX << ", " << c.invY;
        EXPECT_EQ(lines[13], "50");  // the radius is never inverted
    }
}

// DXF angles run counterclockwise in [0, 360). A negative stored angle
// stands for its size, as on the screen, where its sign only draws a radius;
// written negative, a reader would draw the rest of the circle.
TEST_F(DxfExport, ArcAnglesAreWrittenAsTheScreenDrawsThemWithinOneTurn) {
    struct Case {
        double start, end;  // radians, as stored
        double invX;
        const char* startDegrees;
        const char* endDegrees;
    };
    const Case cases[] = {
        {-HalfPi, -Pi, 1, "90", "180"},
        {HalfPi, -Pi, 1, "90", "180"},
        {Pi, 5 * HalfPi, 1, "180", "90"},  // past one turn
        {-TwoPi, HalfPi, 1, "0", "90"},
        {-HalfPi, -Pi, -1, "0", "90"},  // mirrored: 360 is written 0
    };
    for (const Case& c : cases) {
        PlotControl fresh;
        fresh.zoza.xCircle(0.1, -0.2, 0.05, 0, -1, 1, c.start, c.end, true, "arc");
        fresh.zoza.setFattoreInvX(c.invX);
        const DxfDrawing drawing{fresh.zoza.lists(), c.invX, 1, 1, 1, SheetRect{-1, -1, 1, 1}};
        const std::string text = DxfWriter(drawing).Generate();
        const std::string angles =
            std::string(" 50 \r\n") + c.startDegrees + "\r\n 51 \r\n" + c.endDegrees + "\r\n";
        EXPECT_NE(text.find(angles), std::string::npos)
            << c.start << " to " << c.end << " inverted " << c.invX << ":\n"
            << text.substr(text.find("ARC"));
    }
}

TEST_F(DxfExport, AnInvertedBoxStaysAClosedRectangle) {
    zoza().xBox(-0.1, -0.05, 0.2, 0.1, 7, false, true, "Cornice");
    zoza().setFattoreInvX(-1);
    const std::vector<std::string> lines = entities();
    ASSERT_EQ(lines.size(), 4u * 18);
    // Each edge starts where the one before ends, and the last ends at the
    // first's start. Fields: 10 at 7, 20 at 9, 11 at 13, 21 at 15.
    for (std::size_t edge = 0; edge < 4; ++edge) {
        const std::size_t at = edge * 18, next = (edge + 1) % 4 * 18;
        EXPECT_EQ(lines[at + 13], lines[next + 7]) << edge;
        EXPECT_EQ(lines[at + 15], lines[next + 9]) << edge;
    }
    EXPECT_EQ(lines[7], "100");  // x1 = -0.1 mirrored
    EXPECT_EQ(lines[13], "-200");
}

// The box refuses an origin so far off that the sheet's corners in
// millimetres would pass the largest number, and every origin it takes
// exports: no failed write that was none is told.
TEST_F(DxfExport, EveryOriginTheBoxTakesIsExported) {
    for (const char* typed : {"1e306", "-1e306", "1e300"}) {
        SCOPED_TRACE(typed);
        zoza().cmdAssi.userClick();
        zoza().txtX.setText(typed);
        zoza().txtY.setText(typed);
        zoza().cmdAssiAgg.userClick();
        const std::string file = exportAs("origin");
        EXPECT_THAT(platform().callsOf("msgBox"), IsEmpty());
        EXPECT_TRUE(file.starts_with(" 999 \r\nDXF creato"));
        EXPECT_TRUE(file.ends_with("EOF\r\n"));
    }
}

TEST(DxfColours, TheConverterTable) {
    const std::pair<std::int32_t, std::int32_t> table[] = {
        {128, 1},     {255, 1},      {32768, 3},     {65280, 7},    {32896, 2},
        {65535, 2},   {8388608, 5},  {16711680, 5},  {8388736, 6},  {16711935, 6},
        {8421376, 4}, {16776960, 4}, {8421504, 8},   {12632256, 7}, {16777215, 7},
        {0, 0},       {4, 4},        {33023, 33023}, {200, 200},
    };
    for (const auto& [colour, number] : table) {
        EXPECT_EQ(DxfWriter::DXF_QbColorConverter(colour), number) << colour;
    }
}

TEST_F(DxfExport, AColourNumberAbove255IsWrittenAs1) {
    const std::pair<Rgb, const char*> cases[] = {
        {0xFFFFFF, " 7 "}, {0, " 0 "}, {65280, " 7 "}, {33023, " 1 "}, {200, " 200 "}, {4, " 4 "},
    };
    for (const auto& [colour, written] : cases) {
        zoza().Clear();
        zoza().xPset(0, 0, colour);
        const std::vector<std::string> lines = entities();
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[5], written) << colour;
    }
}

TEST_F(DxfExport, LayerNamesAreWrittenInWindows1252) {
    zoza().xLine(0.1, -0.2, 0.3, -0.2, 255, 1, true, "Ora è");
    const std::string bytes = exportAs("accent");
    EXPECT_NE(bytes.find(" 8 \r\nOra \xE8\r\n"), std::string::npos);
}

// A file of many chunks: each chunk goes to the platform's file as it is
// made, and together they are the whole export, each layer converted where
// it is written.
TEST_F(DxfExport, AFileOfManyChunksIsWrittenWhole) {
    const std::string empty = fixture("dxf_empty.dxf");
    const std::string oneLine = fixture("dxf_one_line.dxf");
    const std::string tail = " 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n";
    const std::size_t head = empty.size() - tail.size();
    // The LINE from (0.1, -0.2) to (0.3, -0.2) m in red on the layer "hour".
    const std::string onHour = oneLine.substr(head, oneLine.size() - empty.size());
    std::string onAccent = onHour;
    onAccent.replace(onAccent.find("hour"), 4, "Ora \xE8");

    std::string entities;
    for (int i = 0; i < 1500; ++i) {
        const bool accent = i % 3 == 0;
        zoza().xLine(0.1, -0.2, 0.3, -0.2, 255, 1, true, accent ? "Ora \xC3\xA8" : "hour");
        entities += accent ? onAccent : onHour;
    }
    const std::string file = exportAs("many");
    ASSERT_GT(file.size(), 2 * DxfWriter::kChunkBytes);
    EXPECT_EQ(file, empty.substr(0, head) + entities + tail);
}

// The chunks stay near their size, and once the sink refuses one the export
// stops: no chunk is offered after it.
TEST_F(DxfExport, TheChunksStayNearTheirSizeAndARefusedChunkEndsTheExport) {
    for (int i = 0; i < 3000; ++i) {
        zoza().xLine(0.1, -0.2, 0.3, -0.2 - i * 1e-4, 255, 1, true, "hour");
    }
    const SheetRect sheet{-zoza().ShiftX(), -zoza().ShiftY(), zoza().QuadranteL() - zoza().ShiftX(),
                          zoza().QuadranteH() - zoza().ShiftY()};
    const DxfDrawing drawing{zoza().lists(),      zoza().FattoreInvX(), zoza().FattoreInvY(),
                             zoza().QuadranteL(), zoza().QuadranteH(),  sheet};
    for (const std::size_t refused : {std::size_t{0}, std::size_t{2}, std::size_t{99}}) {
        SCOPED_TRACE(refused);
        std::vector<std::size_t> offered;
        std::string taken;
        const bool finished = DxfWriter(drawing).Generate([&](std::string_view chunk) {
            offered.push_back(chunk.size());
            if (offered.size() == refused + 1) {
                return false;
            }
            taken += chunk;
            return true;
        });
        const std::string whole = DxfFileBytes(drawing);
        for (std::size_t i = 0; i + 1 < offered.size(); ++i) {
            EXPECT_GE(offered[i], DxfWriter::kChunkBytes);
            EXPECT_LT(offered[i], DxfWriter::kChunkBytes + 256);
        }
        if (refused < 99) {
            EXPECT_FALSE(finished);
            EXPECT_EQ(offered.size(), refused + 1);
            EXPECT_EQ(taken, whole.substr(0, taken.size()));
        } else {
            EXPECT_TRUE(finished);
            EXPECT_GT(offered.size(), 4u);
            EXPECT_EQ(taken, whole);
        }
    }
}

TEST_F(DxfExport, LayerNamesLoseTheCharactersReadersRefuse) {
    zoza().xLine(0.1, -0.2, 0.3, -0.2, 33023, 1, true, "sys:page");
    const std::string bytes = exportAs("page");
    EXPECT_NE(bytes.find(" 8 \r\nsys_page\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("sys:page"), std::string::npos);
    EXPECT_EQ(DxfLayerName("a<b>c/d\\e\"f:g;h?i*j|k=l`m n-o_p$"),
              "a_b_c_d_e_f_g_h_i_j_k_l_m n-o_p$");
}

TEST(DxfValue, PlainDecimalWithAZeroBeforeThePoint) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {20, "20"},
        {-123.5, "-123.5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1e-5, "0.00001"},
        {1.5e15, "1500000000000000"},
        {123456789012345678.0, "123456789012346000"},
        // 15 significant digits, at most 9 decimals; under 1e-9 is 0.
        {1.0 / 3, "0.333333333"},
        {-2.0 / 3, "-0.666666667"},
        {1234.5678901236, "1234.567890124"},
        {0.9999999999, "1"},
        {1e-9, "0.000000001"},
        {9.9e-10, "0"},
        {-1e-300, "0"},
        {5e-324, "0"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(DxfValue(number), text) << number;
    }
}

TEST(DxfName, ProposedFromTheClockInTheHomeFolder) {
    PlotControl plot;
    plot.platform.setNow(ClockTime{2013, 7, 9, 8, 5, 3});
    plot.platform.queueInputBox(std::nullopt);
    plot.zoza.cmdDxf.userClick();
    EXPECT_THAT(plot.platform.inputBoxes(),
                ElementsAre(InputBoxCall{"Nome del file DXF", "Esporta in DXF",
                                         plot.platform.homeFolder() + "/DXF201379853"}));
    EXPECT_FALSE(plot.platform.busy());
}

TEST(DxfName, CancelOrAnEmptyNameWritesNothingAndStartsNothing) {
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        PlotControl plot;
        plot.zoza.xLine(0, 0, 0.1, 0, 12);
        const auto before = folderEntries(plot.platform.workingFolder());
        plot.platform.forgetCalls();
        plot.platform.queueInputBox(answer);
        plot.zoza.cmdDxf.userClick();
        EXPECT_EQ(folderEntries(plot.platform.workingFolder()), before);
        EXPECT_THAT(plot.platform.callsOf("fileExists"), IsEmpty());
        EXPECT_THAT(plot.platform.programStarts(), IsEmpty());
        EXPECT_THAT(plot.platform.msgBoxes(), IsEmpty());
    }
}

TEST(DxfName, TheProposedNameIsWrittenAndShownInTheViewerWhenItIsThere) {
    for (bool viewerInstalled : {false, true}) {
        PlotControl plot;
        ScriptedPlatform& platform = plot.platform;
        const fs::path home = platform.homeFolder();
        const fs::path viewer = home / "Programmi/Soft Gold/ABViewer 7/ABViewer.exe";
        fs::create_directories(viewer.parent_path());
        if (viewerInstalled) {
            platform.writeFile(viewer.string(), "");
        }
        platform.setNow(ClockTime{2013, 7, 9, 8, 5, 3});
        platform.queueInputBox(home.string() + "/DXF201379853");
        plot.zoza.cmdDxf.userClick();

        const std::string file = (home / "DXF201379853.dxf").string();
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_THAT(platform.callsOf("fileExists"), ElementsAre("fileExists:" + viewer.string()));
        if (viewerInstalled) {
            EXPECT_THAT(platform.programStarts(),
                        ElementsAre(ProgramStart{viewer.string(), {file}}));
        } else {
            EXPECT_THAT(platform.programStarts(), IsEmpty());
        }
    }
}

// A disk that fills while the file is written: the old file stays as it was,
// and the failure is reported once.
TEST(DxfName, AFileThatFailsWhileItIsWrittenLeavesTheOldOne) {
    PlotControl plot;
    plot.zoza.xLine(0, 0, 0.1, 0, 12);
    plot.platform.writeFile("dial.dxf", "old drawing");
    plot.platform.setWritesFail(true);
    plot.platform.queueInputBox("dial");
    plot.zoza.cmdDxf.userClick();
    EXPECT_EQ(plot.platform.readFile("dial.dxf"), "old drawing");
    EXPECT_THAT(plot.platform.msgBoxes(),
                ElementsAre(MsgBoxCall{"Impossibile scrivere il file dial.dxf", MsgButtons::Ok,
                                       MsgIcon::Exclamation, ""}));
    EXPECT_FALSE(plot.platform.busy());
}

TEST(DxfName, DotDxfIsAddedEvenWhenTheNameHasIt) {
    PlotControl plot;
    plot.platform.queueInputBox("dial.dxf");
    plot.zoza.cmdDxf.userClick();
    EXPECT_TRUE(fs::is_regular_file(plot.platform.pathOf("dial.dxf.dxf")));
}

TEST(DxfName, AFileThatCannotBeWrittenIsReportedAndLeftOut) {
    struct Case {
        const char* answer;
        const char* reported;
    };
    const Case cases[] = {
        {"missing/dial", "Impossibile scrivere il file missing/dial.dxf"},
        {"taken", "Impossibile scrivere il file taken.dxf"},  // a folder of that name
        {"pipe", "Impossibile scrivere il file pipe.dxf"},    // a pipe, as a device would be
    };
    for (const Case& c : cases) {
        PlotControl plot;
        ScriptedPlatform& platform = plot.platform;
        fs::create_directory(platform.pathOf("taken.dxf"));
        ASSERT_EQ(::mkfifo(platform.pathOf("pipe.dxf").c_str(), 0600), 0);
        const fs::path viewer =
            fs::path(platform.homeFolder()) / "Programmi/Soft Gold/ABViewer 7/ABViewer.exe";
        fs::create_directories(viewer.parent_path());
        platform.writeFile(viewer.string(), "");
        const auto before = folderEntries(platform.workingFolder());
        platform.queueInputBox(c.answer);
        plot.zoza.cmdDxf.userClick();

        EXPECT_THAT(platform.msgBoxes(),
                    ElementsAre(MsgBoxCall{c.reported, MsgButtons::Ok, MsgIcon::Exclamation, ""}));
        EXPECT_EQ(folderEntries(platform.workingFolder()), before) << c.answer;
        EXPECT_TRUE(fs::is_fifo(platform.pathOf("pipe.dxf")));
        EXPECT_THAT(platform.programStarts(), IsEmpty());
        EXPECT_FALSE(platform.busy());
    }
}

}  // namespace
}  // namespace merivane::testing
