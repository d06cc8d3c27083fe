// How the display lists keep their items: each label once, records read back
// whole across blocks, after a clear and in a copy, and tagged fields of
// every kind.

#include "plot/display_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace merivane {
namespace {

using ::testing::ElementsAre;

// Item i and item i + 300 get the same label, which the shared-label test relies on.
std::string labelOf(std::size_t i) {
    return "layer " + std::to_string(i % 300);
}

// More lines than a block holds, on 300 labels in turn.
void storeLines(DisplayLists& lists, std::size_t count) {
    // Every field is derived from i, so expectLines can rebuild each record without keeping the
    // stored ones.
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        lists.appendLine(x, -x, x + 0.5, x / 2, static_cast<Rgb>(i), static_cast<int>(i % 3),
                         labelOf(i));
    }
}

void expectLines(const DisplayLists& lists, std::size_t count) {
    // Index 0 holds an empty record and stored items start at 1, so count items make a size of
    // count + 1 and item i sits at i + 1.
    ASSERT_EQ(lists.ListaLinee.size(), count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        const std::string label = labelOf(i);  // a record's Layer views its text
        const RecordLinea expected{
            "L", x, -x, x + 0.5, x / 2, static_cast<Rgb>(i), static_cast<int>(i % 3), label};
        ASSERT_EQ(lists.ListaLinee[i + 1], expected) << i;
    }
}

TEST(DisplayLists, RecordsReadBackWholeAcrossBlocksAndAfterAClear) {
    DisplayLists lists;
    storeLines(lists, 5000);
    expectLines(lists, 5000);
    EXPECT_EQ(lists.ListaLinee[0], RecordLinea{});
    // This copy of a record is taken before the clear so that the last check can show its Layer
    // still reads its label after the lists were cleared and refilled.
    const RecordLinea readBefore = lists.ListaLinee[1];

    lists.clear();
    EXPECT_EQ(lists, DisplayLists{});
    storeLines(lists, 1500);
    expectLines(lists, 1500);
    EXPECT_EQ(readBefore.Layer, labelOf(0));  // the lists keep their labels
}

// ListaLinee[8] holds item 7, whose label "layer 7" is shared by items 307 and 607 at indexes 308
// and 608; equal data() pointers show a single stored text, which the point appended later reuses
// too.
TEST(DisplayLists, EachLabelIsKeptOnceForAllItsItems) {
    DisplayLists lists;
    storeLines(lists, 900);
    lists.appendPoint(0, 0, 0, labelOf(7));
    const char* kept = lists.ListaLinee[8].Layer.data();
    for (std::size_t i = 8; i <= 900; i += 300) {
        EXPECT_EQ(lists.ListaLinee[i].Layer.data(), kept) << i;
    }
    EXPECT_EQ(lists.ListaPunti[1].Layer.data(), kept);
}

TEST(DisplayLists, ACopyKeepsItsItemsWhateverBecomesOfTheOriginal) {
    auto original = std::make_unique<DisplayLists>();
    storeLines(*original, 2000);
    original->appendText(1, 2, "O");
    DisplayLists copy = *original;
    // The moved lists come from a temporary copy of the original, so neither copy nor moved can
    // depend on the original, which is then cleared, refilled and destroyed.
    DisplayLists moved = std::move(*std::make_unique<DisplayLists>(*original));

    original->clear();
    original->appendLine(9, 9, 9, 9, 9, 9, "another label");
    original.reset();
    expectLines(copy, 2000);
    expectLines(moved, 2000);
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(copy.ListaTesti.back(), (RecordTesto{"T", 1, 2, "O"}));

    // Each still finds the labels it holds.
    for (DisplayLists* lists : {&copy, &moved}) {
        lists->appendPoint(0, 0, 0, labelOf(5));
        // ListaLinee[6] holds item 5, labelled labelOf(5); the new point sharing its text pointer
        // shows that each copy finds labels within its own storage.
        EXPECT_EQ(lists->ListaPunti.back().Layer.data(), lists->ListaLinee[6].Layer.data());
    }
}

// Equality compares the records held, not the order in which their labels were first stored;
// appending "c" to one and "b" to the other makes them unequal.
TEST(DisplayLists, EqualListsHoldTheSameRecordsWhateverOrderTheirLabelsCameIn) {
    DisplayLists pointFirst, lineFirst;
    pointFirst.appendPoint(1, 2, 3, "b");
    pointFirst.appendLine(0, 0, 1, 1, 4, 0, "a");
    lineFirst.appendLine(0, 0, 1, 1, 4, 0, "a");
    lineFirst.appendPoint(1, 2, 3, "b");
    EXPECT_EQ(pointFirst, lineFirst);

    lineFirst.appendPoint(1, 2, 3, "c");
    pointFirst.appendPoint(1, 2, 3, "b");
    EXPECT_NE(pointFirst, lineFirst);
}

TEST(DisplayLists, TaggedFieldsOfEveryKindReadBackAsStored) {
    // Zero, false and the empty string are included so that a stored value that looks empty is
    // told apart from an empty Tagged.
    const Tagged values[] = {Tagged{},
                             Tagged{std::int32_t{-7}},
                             Tagged{2.5},
                             Tagged{true},
                             Tagged{false},
                             Tagged{std::int32_t{0}},
                             Tagged{0.0},
                             Tagged{std::string("START")},
                             Tagged{std::string("")}};
    DisplayLists lists;
    for (const Tagged& value : values) {
        lists.appendFigure(ItemKind::Polyline, 1, 2, 3, 4, 5, -1, value, value, Tagged{}, "p");
    }
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Figures start at index 1, after the empty record at 0; Valore3 was given an empty Tagged
        // and must stay empty.
        const RecordFigura figure = lists.ListaFigure[i + 1];
        EXPECT_EQ(figure.Valore1, values[i]) << i;
        EXPECT_EQ(figure.Valore2, values[i]) << i;
        EXPECT_EQ(figure.Valore3, Tagged{}) << i;
    }
}

// The empty letter maps to None both ways; any other single letter, or text longer than one
// letter, throws std::invalid_argument.
TEST(KindLetter, ReadsAsTheLetterOfItsKind) {
    const std::pair<const char*, ItemKind> letters[] = {
        {"", ItemKind::None},  {"P", ItemKind::Point},  {"L", ItemKind::Line},
        {"B", ItemKind::Box},  {"C", ItemKind::Circle}, {"V", ItemKind::Polyline},
        {"T", ItemKind::Text},
    };
    for (const auto& [letter, kind] : letters) {
        EXPECT_EQ(KindLetter(letter).kind(), kind) << letter;
        EXPECT_EQ(KindLetter(kind).text(), letter);
    }
    EXPECT_THROW(KindLetter("X"), std::invalid_argument);
    EXPECT_THROW(KindLetter("LL"), std::invalid_argument);
}

TEST(KindLetter, TheDrawOrderListsTheKindsStored) {
    DisplayLists lists;
    lists.appendOrder(ItemKind::Line);
    lists.appendOrder(ItemKind::Polyline);
    // The draw order begins with the empty entry a fresh DisplayLists holds, then lists each kind
    // in the order it was appended.
    EXPECT_THAT(lists.ListaOrdine, ElementsAre("", "L", "V"));
}

}  // namespace
}  // namespace merivane
