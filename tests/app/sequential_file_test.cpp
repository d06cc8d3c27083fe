#include "app/sequential_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace merivane {
namespace {

std::vector<std::string> Fields(const std::string& bytes, QuoteEnd end) {
    SequentialInput input(bytes);
    std::vector<std::string> fields;
    while (!input.atEnd()) {
        fields.push_back(input.readField(end));
    }
    return fields;
}

using Strings = std::vector<std::string>;

// Where a quoted field ends under each rule, for texts that hold quotes.
TEST(QuoteEnd, QuotedFieldsEndByTheirRule) {
    struct Case {
        const char* bytes;
        Strings nextQuote;
        Strings lineEnd;
        Strings delimiter;
    };
    const Case cases[] = {
        {"\"a\",\"b\"\r\n", {"a", "b"}, {"a\",\"b"}, {"a", "b"}},
        {"\"LAT\",\"4\"5\"\r\n", {"LAT", "4"}, {"LAT\",\"4\"5"}, {"LAT", "4\"5"}},
        {"\"<x>1\"2</x>\r\n<y>\"</y>\r\n\"\r\n",
         {"<x>1", "<y>\"</y>", "\r\n"},
         {"<x>1\"2</x>\r\n<y>\"</y>\r\n"},
         {"<x>1\"2</x>\r\n<y>\"</y>\r\n"}},
        {"\"a\"  \r\nb", {"a", "b"}, {"a", "b"}, {"a", "b"}},          // blanks after the quote
        {"\"a\" \t,\"b\"\t", {"a", "b"}, {"a\" \t,\"b"}, {"a", "b"}},  // and tabs
        {"\"a\"\n\"b\"\r\"c\"", {"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"}},  // LF, CR
        {"\"a\"b\"c", {"a"}, {"a\"b"}, {"a\"b"}},  // no quote meets the rule
        {"\"abc", {"abc"}, {"abc"}, {"abc"}},      // no closing quote
        {"\"\"\r\n", {""}, {""}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Fields(c.bytes, QuoteEnd::NextQuote), c.nextQuote);
        EXPECT_EQ(Fields(c.bytes, QuoteEnd::LastBeforeLineEnd), c.lineEnd);
        EXPECT_EQ(Fields(c.bytes, QuoteEnd::LastBeforeDelimiter), c.delimiter);
    }
}

// An unquoted field ends at the first comma or line end wherever it falls,
// however long the field (the end is looked for eight bytes at a time), and
// a byte beside a delimiter's value does not end it.
TEST(SequentialInput, AnUnquotedFieldEndsAtItsFirstDelimiterAtAnyPlace) {
    for (const char* delimiter : {",", "\r\n", "\r", "\n"}) {
        for (std::size_t length = 0; length <= 20; ++length) {
            SCOPED_TRACE(::testing::Message() << length << " " << static_cast<int>(delimiter[0]));
            // Bytes one away from the delimiters: + - \t \v \f.
            std::string field;
            for (std::size_t i = 0; i < length; ++i) {
                field += "x+-\t\v\f\xAC"[i % 7];
            }
            EXPECT_EQ(Fields(field + delimiter + "next,y\n", QuoteEnd::NextQuote),
                      (Strings{field, "next", "y"}));
        }
    }
}

TEST(StorableText, DropsQuotesAndLineBreaksOnly) {
    EXPECT_EQ(StorableText("a\"b\r\nc\rd\ne, f\t<g>"), "abcde, f\t<g>");
    EXPECT_EQ(StorableText("\"\""), "");
}

}  // namespace
}  // namespace merivane
