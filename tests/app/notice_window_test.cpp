// The notice window: its text and the box that fills the window.

#include "app/notice_window.h"

#include <gtest/gtest.h>

#include "app/dizionario.h"
#include "dictionary_fixture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

TEST(NoticeWindow, LoadTranslatesAndFillsTheConditionsOfUse) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DBC2008.txt", {"5) Avviso - Notice - Avis|5) Notice"});
    Dizionario dizionario;
    dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    Form5 form(dizionario);
    EXPECT_EQ(form.caption(), "5) Avviso - Notice - Avis");
    EXPECT_EQ(form.Text1.text(), "");

    form.show();
    EXPECT_EQ(form.caption(), "5) Notice");
    EXPECT_TRUE(form.Text1.multiLine());
    const std::string& text = form.Text1.text();
    EXPECT_EQ(text, Form5::NoticeText());
    // "Italiano: " on its own line, the Italian paragraph, an empty line,
    // "English:" with the English paragraph on the same line, an empty line.
    ASSERT_TRUE(text.starts_with("Italiano: \r\n"));
    const std::size_t italianEnd = text.find("\r\n", 12);
    ASSERT_NE(italianEnd, std::string::npos);
    EXPECT_NE(text.substr(12, italianEnd - 12).find("Merivane"), std::string::npos);
    const std::string rest = text.substr(italianEnd);
    ASSERT_TRUE(rest.starts_with("\r\n\r\nEnglish:"));
    EXPECT_NE(rest.find("Merivane"), std::string::npos);
    EXPECT_TRUE(rest.ends_with(".\r\n\r\n"));
    EXPECT_EQ(rest.find("\r\n", 14), rest.size() - 4);  // one English paragraph
}

TEST(NoticeWindow, TheBoxFillsTheWindowAndKeepsASideThatWouldGoNegative) {
    ScriptedPlatform platform;
    Dizionario dizionario;
    Form5 form(dizionario);
    form.show();
    EXPECT_EQ(form.Text1.left(), 168);
    EXPECT_EQ(form.Text1.top(), 168);
    EXPECT_EQ(form.Text1.width(), 3750 - 183);
    EXPECT_EQ(form.Text1.height(), 2400 - 183);

    struct Case {
        int clientWidth, clientHeight;
        int width, height;  // of Text1 afterwards
    } steps[] = {
        {6000, 4000, 5817, 3817}, {183, 183, 0, 0},  // the smallest size the box can follow
        {1000, 182, 817, 0},                         // the height would be negative: it stays
        {100, 900, 817, 717},                        // now the width stays
        {50, 50, 817, 717},       {2000, 2000, 1817, 1817},
    };
    for (const Case& s : steps) {
        SCOPED_TRACE(std::to_string(s.clientWidth) + " x " + std::to_string(s.clientHeight));
        form.setClientSize(s.clientWidth, s.clientHeight);
        EXPECT_EQ(form.Text1.width(), s.width);
        EXPECT_EQ(form.Text1.height(), s.height);
    }
}

}  // namespace
}  // namespace merivane::testing
