// "Load..": the outline file read into the outline table and the country box.

#include "locations/world_outline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/file_reading.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

TEST(TogliCifre, DropsEveryDigitWhereverItStands) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Abc12", "Abc"},
        {"12a3b", "ab"},
        {"2024", ""},
        {"", ""},
        {"Côte d'Ivoire7", "Côte d'Ivoire"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TogliCifre(c.text), c.expected) << c.text;
    }
}

using WorldOutlineTest = WorldTest;

TEST_F(WorldOutlineTest, ALineBecomesOnePointOfHourAngleAndSouthLatitude) {
    writeOutline({"Abc12;10.5;20.25"});
    f.txtLonG.setText("12");
    load();
    EXPECT_EQ(app.mondo.PuntiMondo, (std::vector<PuntoMondo>{{"Abc", "Abc12", -32.25, -10.5}}));
}

TEST_F(WorldOutlineTest, EachRunOfOneCountrysLinesListsItOnce) {
    const struct {
        std::initializer_list<std::string> lines;
        std::vector<std::string> items;
    } cases[] = {
        {{"Abc1;1;1", "Abc2;2;2", "Xyz1;3;3", "Abc3;4;4"}, {" World", "Abc", "Xyz", "Abc"}},
        {{"abc1;1;1", "Abc1;2;2"}, {" World", "abc", "Abc"}},
        {{}, {" World"}},
    };
    for (const auto& c : cases) {
        writeOutline(c.lines);
        load();
        EXPECT_EQ(comboItems(), c.items);
        EXPECT_EQ(f.cmbStati.listIndex(), 0);
        EXPECT_EQ(f.cmbStati.text(), " World");
    }
}

TEST_F(WorldOutlineTest, LinesThatHoldNoPointAddNone) {
    // An empty line, a line without ";", one with a single ";", numbers that
    // do not fit a double; a comma cuts its line into two such lines.
    platform.writeFile("mondo.csv",
                       "Abc1;1;2\r\n"
                       "\r\n"
                       "Abc1 10 20\r\n"
                       "Abc1;30\r\n"
                       "Abc1;1e999;5\r\n"
                       "Abc1;5;1e999\r\n"
                       "Abc1;40,5;50\r\n"
                       "Xyz1;3;4;junk\n"  // LF alone; a third ";" ends the longitude
                       "Xyz1;5;6");
    load();
    EXPECT_EQ(app.mondo.PuntiMondo,
              (std::vector<PuntoMondo>{
                  {"Abc", "Abc1", -2, -1}, {"Xyz", "Xyz1", -4, -3}, {"Xyz", "Xyz1", -6, -5}}));
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc", "Xyz"}));
}

TEST_F(WorldOutlineTest, WithoutAFileOnlyTheWholeWorldIsOfferedAndThePlotEnabled) {
    EXPECT_FALSE(f.cmbStati.enabled());
    EXPECT_FALSE(f.cmdPlot.enabled());
    load();
    EXPECT_TRUE(app.mondo.PuntiMondo.empty());
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World"}));
    EXPECT_EQ(f.cmbStati.text(), " World");
    EXPECT_TRUE(f.cmbStati.enabled());
    EXPECT_TRUE(f.cmdPlot.enabled());
    EXPECT_TRUE(f.Filtertxt.visible());
    EXPECT_TRUE(f.lblFiltro.visible());
    EXPECT_EQ(plot.p_mess.caption(), "Mappa");
}

// Blanks after the last line are no line: the points, the country list
// and "Plot" are those of the lines before them. A file of blanks alone
// holds no line.
TEST_F(WorldOutlineTest, BlanksAfterTheLastLineAreNoLine) {
    const struct {
        const char* why;
        const char* tail;
    } cases[] = {
        {"a blank", " "},
        {"a tab", "\t"},
        {"a blank line", " \r\n"},
        {"blanks and tabs", "\t  \t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        plot.Clear();
        f.cmbStati.setEnabled(false);
        f.cmdPlot.setEnabled(false);
        platform.writeFile("mondo.csv", std::string("Abc1;10;20\r\nAbc1;11;21\r\n") + c.tail);
        load();
        EXPECT_EQ(app.mondo.PuntiMondo.size(), 2u);
        EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc"}));
        EXPECT_TRUE(f.cmbStati.enabled());
        EXPECT_TRUE(f.cmdPlot.enabled());
        plotOutlines();
        EXPECT_EQ(segments().size(), 1u);
    }
    f.cmbStati.setEnabled(false);
    f.cmdPlot.setEnabled(false);
    platform.writeFile("mondo.csv", " ");
    load();
    EXPECT_TRUE(app.mondo.PuntiMondo.empty());
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World"}));
    EXPECT_TRUE(f.cmbStati.enabled());
    EXPECT_TRUE(f.cmdPlot.enabled());
}

TEST_F(WorldOutlineTest, EveryLoadReplacesTheTablesWithTheLongitudeTypedThen) {
    writeOutline({"Abc1;10;20", "Abc1;11;-30"});
    f.txtLonG.setText("0");
    load();
    const std::vector<PuntoMondo> first = app.mondo.PuntiMondo;
    f.txtLonG.setText("-7.5");
    load();
    ASSERT_EQ(app.mondo.PuntiMondo.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_DOUBLE_EQ(app.mondo.PuntiMondo[k].x, first[k].x + 7.5);
        EXPECT_EQ(app.mondo.PuntiMondo[k].y, first[k].y);
    }
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc"}));
}

// A file that cannot be read (here a folder in its place; a pipe is read
// by no one either) is told once and keeps the outline and the list loaded
// before: "Plot" still draws them.
TEST_F(WorldOutlineTest, AFileThatCannotBeReadKeepsWhatWasLoaded) {
    writeOutline({"Abc1;1;1", "Xyz1;3;3"});
    load();
    const std::vector<PuntoMondo> loaded = app.mondo.PuntiMondo;
    std::filesystem::remove(platform.pathOf("mondo.csv"));
    std::filesystem::create_directory(platform.pathOf("mondo.csv"));
    f.cmbStati.setListIndex(2);
    const std::size_t told = platform.msgBoxes().size();
    load();
    ASSERT_EQ(platform.msgBoxes().size(), told + 1);
    EXPECT_EQ(platform.msgBoxes().back(), (MsgBoxCall{"Impossibile leggere il file mondo.csv",
                                                      MsgButtons::Ok, MsgIcon::Exclamation, ""}));
    EXPECT_EQ(app.mondo.PuntiMondo, loaded);
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc", "Xyz"}));
    EXPECT_EQ(f.cmbStati.text(), "Xyz");
}

// A file of plain lines, read a piece at a time, holds its points whatever
// ends its lines, the last one's end included.
TEST_F(WorldOutlineTest, APlainFileLoadsEveryLineWhateverEndsIt) {
    f.txtLonG.setText("2");
    // x: the longitude, west positive, less the dial's 2 degrees.
    const std::vector<PuntoMondo> points{{"Abc", "Abc1", -20.25 - 2, -10.5},
                                         {"Xyz", "Xyz1", 179.9999 - 2, 0}};
    for (const std::string bytes : {
             "Abc1;10.5000;20.2500\r\nXyz1;-0.0000;-179.9999\r\n",
             "Abc1;10.5000;20.2500\r\nXyz1;-0.0000;-179.9999",
             "Abc1;10.5000;20.2500\nXyz1;-0.0000;-179.9999\n",
             "Abc1;10.5000;20.2500\rXyz1;-0.0000;-179.9999\r",
         }) {
        SCOPED_TRACE(bytes);
        platform.writeFile("mondo.csv", bytes);
        load();
        EXPECT_EQ(app.mondo.PuntiMondo, points);
        EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc", "Xyz"}));
    }
}

// A file larger than a piece of the reader: a first line whose id is
// `padding` letters long, then lines "P1;dd.dddd;-ddd.dddd" CR LF, as many
// as bring the file past `size` bytes. The points it holds at the dial of
// longitude 0, each number taken as the decimal nearest double.
struct PiecedOutline {
    std::string bytes;
    std::vector<PuntoMondo> points;
};

PiecedOutline OutlineOfSize(std::size_t padding, std::size_t size) {
    PiecedOutline outline;
    const auto add = [&](const std::string& id, const std::string& latitude,
                         const std::string& longitude) {
        outline.bytes += id + ";" + latitude + ";" + longitude + "\r\n";
        outline.points.emplace_back(TogliCifre(id), id, -std::strtod(longitude.c_str(), nullptr),
                                    -std::strtod(latitude.c_str(), nullptr));
    };
    add("Q" + std::string(padding, 'q'), "0.0000", "0.0000");
    char latitude[16], longitude[16];
    for (int k = 0; outline.bytes.size() <= size; ++k) {
        std::snprintf(latitude, sizeof latitude, "%02d.%04d", k % 90, (k * 37) % 10000);
        std::snprintf(longitude, sizeof longitude, "-%03d.%04d", k % 180, (k * 71) % 10000);
        add("P1", latitude, longitude);
    }
    return outline;
}

// Wherever a piece of the reader ends in a line, between CR and LF too, the
// line is read whole: each padding moves the pieces' ends one byte further
// into the lines.
TEST_F(WorldOutlineTest, ALineThatTwoPiecesOfTheFileShareIsReadWhole) {
    f.txtLonG.setText("0");
    constexpr std::size_t kLine = 23;  // "P1;dd.dddd;-ddd.dddd" CR LF
    for (std::size_t padding = 0; padding < kLine; ++padding) {
        SCOPED_TRACE(padding);
        const PiecedOutline outline = OutlineOfSize(padding, kReadPieceBytes + 100);
        platform.writeFile("mondo.csv", outline.bytes);
        load();
        ASSERT_EQ(app.mondo.PuntiMondo, outline.points);
        EXPECT_EQ(comboItems(),
                  (std::vector<std::string>{" World", "Q" + std::string(padding, 'q'), "P"}));
    }
}

// A line of another form, early or past the first piece, sends the whole
// file to the field reader, which reads the plain lines as they were read
// and the other one as it reads it; no point of the lines read before is
// kept twice.
TEST_F(WorldOutlineTest, ALineOfAnotherFormSendsTheWholeFileToTheFieldReader) {
    f.txtLonG.setText("0");
    const PiecedOutline plain = OutlineOfSize(0, kReadPieceBytes + 100);
    const struct {
        const char* why;
        std::string bytes;
        std::vector<PuntoMondo> points;
    } cases[] = {
        {"first", "Abc1;10.5;20.25\r\n" + plain.bytes,
         [&] {
             std::vector<PuntoMondo> points{{"Abc", "Abc1", -20.25, -10.5}};
             points.insert(points.end(), plain.points.begin(), plain.points.end());
             return points;
         }()},
        {"last", plain.bytes + "Abc1;10.5;20.25",
         [&] {
             std::vector<PuntoMondo> points = plain.points;
             points.emplace_back("Abc", "Abc1", -20.25, -10.5);
             return points;
         }()},
        {"a line of no point in the middle",
         "Q;0.0000;0.0000\r\n,\r\nP1;1.5000;-2.2500\r\n",
         {{"Q", "Q", 0, 0}, {"P", "P1", 2.25, -1.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        platform.writeFile("mondo.csv", c.bytes);
        load();
        EXPECT_EQ(app.mondo.PuntiMondo, c.points);
    }
}

TEST_F(WorldOutlineTest, NamesAreReadInWindows1252) {
    platform.writeFile("mondo.csv", "C\xF4te d'Ivoire1;5.1;-3.1\r\n");
    load();
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Côte d'Ivoire"}));
}

}  // namespace
}  // namespace merivane::testing
