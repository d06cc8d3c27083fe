// The world outline the program ships: a file "Load.." reads whole, whose
// polygons close and keep their lines together.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "locations/plain_outline_line.h"
#include "runtime/number_reader.h"
#include "runtime/windows1252.h"
#include "support/crlf_lines.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

// Reads the shipped mondo.csv whole; when it is missing, the test records a failure and gets an
// empty string, so the checks that follow fail instead of reading nothing.
std::string ShippedOutline() {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/mondo.csv");
    EXPECT_TRUE(bytes) << "mondo.csv is missing from the data folder";
    return bytes.value_or("");
}

TEST(ShippedWorldOutline, EveryLineIsAPointAndEveryPolygonClosesWithItsLinesTogether) {
    const std::string bytes = ShippedOutline();
    // The file must end in CR LF; those last two bytes are cut off before splitting, so the split
    // sees only the lines themselves.
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    // A comma or a quote would make the field reader cut or join fields differently from a plain
    // split at ';'.
    EXPECT_EQ(bytes.find_first_of(",\""), std::string::npos) << "a field delimiter";
    const std::vector<std::string> lines = SplitCrLf(bytes.substr(0, bytes.size() - 2));

    struct Polygon {
        std::string first, last;
        int points = 0;
    };
    std::map<std::string, Polygon> polygons;
    std::set<std::string> countries;
    std::string current;
    for (const std::string& line : lines) {
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        // A second ';' must exist and a third must not, so each line holds exactly an id, a
        // latitude and a longitude.
        ASSERT_NE(second, std::string::npos) << line;
        ASSERT_EQ(line.find(';', second + 1), std::string::npos) << line;
        const double latitude = NumberText(line.substr(first + 1, second - first - 1));
        const double longitude = NumberText(line.substr(second + 1));
        ASSERT_LE(std::abs(latitude), 90) << line;
        ASSERT_LE(std::abs(longitude), 180) << line;

        const std::string id = line.substr(0, first);
        // A new id starts a polygon. If that id was seen before, its lines are not kept together
        // in the file.
        if (id != current) {
            ASSERT_FALSE(polygons.contains(id)) << id << " is split";
            current = id;
            // first and last keep the text from the first ';' on, for example ";41.9;12.46".
            // Comparing them therefore compares only the coordinates.
            polygons[id].first = line.substr(first);
        }
        polygons[id].last = line.substr(first);
        ++polygons[id].points;
        // The country is the id with its trailing digits cut off, so "Italy12" counts as "Italy".
        countries.insert(id.substr(0, id.find_last_not_of("0123456789") + 1));
    }
    EXPECT_EQ(countries.size(), 241u);
    EXPECT_EQ(polygons.size(), 1629u);
    for (const auto& [id, polygon] : polygons) {
        EXPECT_EQ(polygon.first, polygon.last) << id << " is not closed";
        // A closed polygon repeats its first point as its last, so four points are the fewest that
        // enclose a triangle.
        EXPECT_GE(polygon.points, 4) << id;
    }
}

// Every shipped line has the outline's plain form, read in place to the
// very bits the number reader reads from its fields.
TEST(ShippedWorldOutline, EveryLineIsPlainAndReadsAsTheNumberReaderReadsIt) {
    const std::string bytes = ShippedOutline();
    // at is the byte offset of the current line within the whole file, so each line is read in
    // place, as the loader reads it.
    std::size_t at = 0;
    for (const std::string& line : SplitCrLf(bytes.substr(0, bytes.size() - 2))) {
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        const std::optional<PlainOutlineLine> plain = ReadPlainOutlineLine(bytes, at);
        ASSERT_TRUE(plain) << line;
        EXPECT_EQ(plain->id, line.substr(0, first));
        // Comparing the bits, not the values, also catches a difference of one unit in the last
        // place or a zero of the other sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain->latitude),
                  std::bit_cast<std::uint64_t>(Val(line.substr(first + 1, second - first - 1))))
            << line;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain->longitude),
                  std::bit_cast<std::uint64_t>(Val(line.substr(second + 1))))
            << line;
        // Each line plus its CR LF moves at to the start of the next line, and the reader's next
        // must land exactly there.
        at += line.size() + 2;
        ASSERT_EQ(plain->next, at) << line;
    }
}

using ShippedWorldLoadTest = WorldTest;

// A file of plain lines is taken apart as it is read; a blank after the
// last line sends the same file through the field reader whole. Both give
// the same points to the bit and the same country list.
TEST_F(ShippedWorldLoadTest, ReadPieceByPieceItLoadsWhatTheFieldReaderLoads) {
    const std::string bytes = ShippedOutline();
    // The same bytes are loaded twice. The first time they are plain lines; the second time one
    // trailing blank sends the file through the field reader.
    platform.writeFile("mondo.csv", bytes);
    f.txtLonG.setText("-12.5");
    load();
    // The points are copied here because the second load replaces PuntiMondo. whole, taken after
    // that load, can then be a reference.
    const std::vector<PuntoMondo> plain = app.mondo.PuntiMondo;
    const std::vector<std::string> plainCountries = comboItems();
    platform.writeFile("mondo.csv", bytes + " ");
    load();
    const std::vector<PuntoMondo>& whole = app.mondo.PuntiMondo;
    ASSERT_EQ(plain.size(), 99539u);
    ASSERT_EQ(whole.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        ASSERT_EQ(plain[k].poligono(), whole[k].poligono()) << k;
        ASSERT_EQ(plain[k].stato(), whole[k].stato()) << k;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(plain[k].x),
                  std::bit_cast<std::uint64_t>(whole[k].x))
            << k;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(plain[k].y),
                  std::bit_cast<std::uint64_t>(whole[k].y))
            << k;
    }
    EXPECT_EQ(comboItems(), plainCountries);
}

TEST_F(ShippedWorldLoadTest, LoadListsEveryCountryOnceByItsName) {
    std::filesystem::copy_file(std::string(MERIVANE_DATA_DIR) + "/mondo.csv",
                               platform.pathOf("mondo.csv"));
    load();
    const std::vector<std::string> items = comboItems();
    // The count is the " World" entry plus the 241 countries counted from the ids in the first
    // test.
    ASSERT_EQ(items.size(), 242u);
    EXPECT_EQ(items.front(), " World");
    const std::set<std::string> names(items.begin() + 1, items.end());
    EXPECT_EQ(names.size(), 241u);
    for (const char* name : {"Italy", "Antarctica", "Côte d'Ivoire", "Åland"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    EXPECT_EQ(app.mondo.PuntiMondo.size(), 99539u);

    // The whole world on the default dial draws, in light cyan.
    plotOutlines();
    const std::vector<DialSegment> drawn = segments();
    // Well over a thousand segments shows that most of the world's outline lands inside the
    // default dial's frame.
    EXPECT_GT(drawn.size(), 1000u);
    EXPECT_EQ(PaletteIndex(drawn.front().colour), 11);
}

}  // namespace
}  // namespace merivane::testing
