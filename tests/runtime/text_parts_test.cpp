// Parts of a spent text as texts of their own: the longest cut out of the
// text itself, the others copied, each as it stood.

#include "runtime/text_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace merivane {
namespace {

using Strings = std::vector<std::string>;

TEST(TakeParts, GivesEachPartAsItStoodTheLongestCutFromTheText) {
    const std::string longText = "<a>" + std::string(1000, '7') + "</a><b>x</b>";
    const struct {
        const char* why;
        std::string text;
        // Each part as the place and length of a view into the text; a
        // length of 0 at npos is an empty view.
        std::vector<std::pair<std::size_t, std::size_t>> parts;
        Strings expected;
    } cases[] = {
        {"a long text, its longest part first",
         longText,
         {{3, 1000}, {1010, 1}},
         {std::string(1000, '7'), "x"}},
        {"a long text, its longest part last",
         longText,
         {{1010, 1}, {3, 1000}},
         {"x", std::string(1000, '7')}},
        {"one part twice, and a part inside it",
         longText,
         {{3, 1000}, {3, 1000}, {10, 5}},
         {std::string(1000, '7'), std::string(1000, '7'), "77777"}},
        {"the whole text", longText, {{0, longText.size()}}, {longText}},
        {"a short text", "<a>45</a>", {{3, 2}, {0, 1}}, {"45", "<"}},
        {"empty parts", "abc", {{std::string::npos, 0}, {1, 0}}, {"", ""}},
        {"no parts", "abc", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string text = c.text;
        std::vector<std::string_view> parts;
        for (const auto& [at, length] : c.parts) {
            parts.push_back(at == std::string::npos ? std::string_view()
                                                    : std::string_view(text).substr(at, length));
        }
        EXPECT_EQ(TakeParts(std::move(text), parts), c.expected);
    }
}

// A part not in the text (a literal) is copied, and leaves the text as it
// was.
TEST(TakeParts, APartOutsideTheTextIsCopied) {
    std::string text(100, 'a');
    const std::vector<std::string_view> parts{"elsewhere, and longer than any part of the text"};
    EXPECT_EQ(TakeParts(std::move(text), parts), Strings{std::string(parts[0])});
}

}  // namespace
}  // namespace merivane
