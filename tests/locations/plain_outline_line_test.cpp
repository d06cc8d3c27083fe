// The outline's own line form read in place: what it reads from a line is
// what the field reader, the split at ";" and the number reader read, and
// any line of another form is left to them.

#include "locations/plain_outline_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace merivane {
namespace {

TEST(PlainOutlineLine, ReadsTheIdTheDegreesAndTheNextLinesStart) {
    // The expected degrees are the compiler's own readings of the same
    // decimals, each the double nearest to it.
    const struct {
        const char* why;
        std::string bytes;
        std::size_t at;
        const char* id;
        double latitude, longitude;
        std::size_t next;
    } cases[] = {
        {"CR LF", "Italy1;37.3490;15.0867\r\nrest", 0, "Italy1", 37.3490, 15.0867, 24},
        {"LF alone", "Italy1;37.3490;15.0867\nrest", 0, "Italy1", 37.3490, 15.0867, 23},
        {"CR alone", "Italy1;37.3490;15.0867\rrest", 0, "Italy1", 37.3490, 15.0867, 23},
        {"the end of the bytes", "Italy1;37.3490;15.0867", 0, "Italy1", 37.3490, 15.0867, 22},
        {"a line after another", "A1;1.0000;2.0000\r\nB2;-3.1416;-179.9999\r\n", 18, "B2", -3.1416,
         -179.9999, 40},
        {"three whole digits, zeros before them", "Z;090.0000;-007.5000\r\n", 0, "Z", 90, -7.5, 22},
        {"an empty id", ";0.0001;-0.0001\r\n", 0, "", 0.0001, -0.0001, 17},
        {"blanks and a Windows-1252 letter inside the id", "C\xF4te d'Ivoire 1;5.1000;-3.1000\n", 0,
         "C\xF4te d'Ivoire 1", 5.1, -3.1, 31},
        {"a quote inside the id", "a\"b;1.0000;2.0000\n", 0, "a\"b", 1, 2, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<PlainOutlineLine> line = ReadPlainOutlineLine(c.bytes, c.at);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->id, c.id);
        EXPECT_EQ(line->latitude, c.latitude);
        EXPECT_EQ(line->longitude, c.longitude);
        EXPECT_EQ(line->next, c.next);
    }
}

// As the number reader reads it, "-0.0000" is plain 0.
TEST(PlainOutlineLine, ANegativeZeroReadsAsPlainZero) {
    const std::optional<PlainOutlineLine> line = ReadPlainOutlineLine("A;-0.0000;-0.0000\r\n", 0);
    ASSERT_TRUE(line);
    EXPECT_FALSE(std::signbit(line->latitude));
    EXPECT_FALSE(std::signbit(line->longitude));
}

// Each of these the field reader reads otherwise (a field that starts after
// blanks, is quoted, or is cut at a comma) or the number reader reads with
// more than the plain form (other decimals, a sign "+", an exponent, what
// follows a number).
TEST(PlainOutlineLine, ALineOfAnyOtherFormIsLeftToTheFieldReader) {
    for (const std::string bytes : {
             " A;1.0000;2.0000\r\n",
             "\tA;1.0000;2.0000\r\n",
             "\"A;1.0000;2.0000\"\r\n",
             "A,B;1.0000;2.0000\r\n",
             "A;1.0000;2,0000\r\n",
             "A\r;1.0000;2.0000\r\n",
             "A 1.0000 2.0000\r\n",
             "A;1.0000\r\n",
             "A;1.000;2.0000\r\n",
             "A;1.0000;2.00000\r\n",
             "A;1.0000;2.\r\n",
             "A;1234.0000;2.0000\r\n",
             "A;.5000;2.0000\r\n",
             "A;+1.0000;2.0000\r\n",
             "A;1.0000e1;2.0000\r\n",
             "A;1.0000;2.0000 \r\n",
             "A;1.0000;2.0000;junk\r\n",
             "A;1.0000 ;2.0000\r\n",
             "A;1.0000;2.00",
             "\r\n",
             "",
         }) {
        EXPECT_FALSE(ReadPlainOutlineLine(bytes, 0)) << '"' << bytes << '"';
    }
}

}  // namespace
}  // namespace merivane
