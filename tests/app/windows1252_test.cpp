// The code page of the program's files, and the fields of sequential files.

#include "runtime/windows1252.h"

#include <gtest/gtest.h>

#include "app/sequential_file.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

TEST(Windows1252, DecodesLatinLettersAndTheHighControlRange) {
    // The literal is split after the escape because a hex escape would otherwise take the hex
    // letter c that follows into it.
    EXPECT_EQ(Windows1252ToUtf8("d'ex\xE9"
                                "cuter"),
              "d'exécuter");
    EXPECT_EQ(Windows1252ToUtf8("\x80 \x8C\x9C \x96 \xFF"), "€ Œœ – ÿ");
    // Undefined in the code page: kept as the control character of that number.
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\u0081");
}

TEST(Windows1252, EncodesWhatTheCodePageHoldsAndQuestionMarksTheRest) {
    EXPECT_EQ(Utf8ToWindows1252("Perché € – °"), "Perch\xE9 \x80 \x96 \xB0");
    // Each character outside the code page becomes a single '?', whatever its UTF-8 length.
    EXPECT_EQ(Utf8ToWindows1252("α→b"), "??b");
    // A lead byte with no continuation byte gives one '?', and the byte after it is still read as
    // its own character.
    EXPECT_EQ(Utf8ToWindows1252(std::string("a\xC3") + "b"), "a?b");  // a broken sequence
    const std::string every = [] {
        std::string bytes;
        for (int b = 1; b < 256; ++b) {
            bytes += static_cast<char>(b);
        }
        return bytes;
    }();
    // Every byte from 1 to 255 survives decoding and encoding again, the undefined ones included.
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(every)), every);
}

TEST(Windows1252, UpperCaseCoversTheCodePagesLetters) {
    EXPECT_EQ(UpperCase1252("latitudine è già"), "LATITUDINE È GIÀ");
    // Letters with no capital in the code page, and signs that are not letters, stay as they are.
    EXPECT_EQ(UpperCase1252("ÿ œ š ž ß ÷ 1|x"), "Ÿ Œ Š Ž ß ÷ 1|X");
}

TEST(SequentialInput, QuotedFieldKeepsLineBreaksAndEndsAtItsQuote) {
    // The spaces before the quote are skipped, and the text after the closing quote up to the
    // comma is dropped.
    SequentialInput input("  \"a|b\r\nc|d\r\n\" tail,\"second\"\r\n");
    EXPECT_EQ(input.readField(), "a|b\r\nc|d\r\n");
    EXPECT_EQ(input.readField(), "second");
    EXPECT_TRUE(input.atEnd());
    try {
        input.readField();
        FAIL() << "reading past the end must fail";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.kind(), RunTimeErrorKind::FileError);
    }
}

TEST(SequentialInput, UnquotedFieldEndsAtCommaOrLineEnd) {
    // Spaces before the comma are trimmed, and a lone LF ends a field as CR LF does.
    SequentialInput input("Latitudine|Latitude  ,Ore|Hours\r\nnext\nlast");
    EXPECT_EQ(input.readField(), "Latitudine|Latitude");
    EXPECT_EQ(input.readField(), "Ore|Hours");
    EXPECT_EQ(input.readField(), "next");
    EXPECT_EQ(input.readField(), "last");
    EXPECT_TRUE(input.atEnd());
}

TEST(SequentialInput, AnEmptyFileHasNoField) {
    SequentialInput input("");
    EXPECT_THROW(input.readField(), RunTimeError);
}

TEST(SequentialInput, WrittenFieldIsQuotedAndEndsItsLine) {
    // The field is quoted so that its own line breaks survive being read back.
    EXPECT_EQ(WrittenField("a|\r\nb|\r\n"), "\"a|\r\nb|\r\n\"\r\n");
    EXPECT_EQ(SequentialInput(WrittenField("x|y")).readField(), "x|y");
}

}  // namespace
}  // namespace merivane
