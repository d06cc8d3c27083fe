/*
 * SoloNumeriKey keeps digits, point, minus and backspace, turns a comma into a point, and drops
 * every other key with one beep.
 */
#include "ui/key_filter.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

struct KeyCase {
    const char* what;
    int key;
    int expected;  // 0: dropped with a beep
};

TEST(SoloNumeriKey, PassesDigitsSignAndPointTurnsCommaIntoPointDropsTheRest) {
    const KeyCase cases[] = {
        {"digit", '7', '7'}, {"point", '.', '.'},      {"minus", '-', '-'},  {"comma", ',', '.'},
        {"backspace", 8, 8}, {"plus", '+', 0},         {"exponent", 'e', 0}, {"blank", ' ', 0},
        {"enter", 13, 0},    {"ctrl+c", 3, 0},         {"ctrl+v", 22, 0},    {"ctrl+x", 24, 0},
        {"letter", 'A', 0},  {"degree sign", 0xB0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh platform for each case keeps the beep counts from adding up across cases.
        ScriptedPlatform platform;
        EXPECT_EQ(SoloNumeriKey(c.key, platform), c.expected);
        EXPECT_EQ(platform.callsOf("beep").size(), c.expected == 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace merivane
