// Every text a user meets around the drawing speaks the language chosen in
// the "Lingua" menu: the plot window's toolbar, panels and print options,
// the DXF name prompt, the question before closing a document, the status
// line, the Qibla block on the drawing; and the "Lingua" menu marks the
// language in use. Started in each language the program ships (Italian
// without a dictionary, French and English from theirs), every such text
// differs from the Italian one in French and in English, and the Italian
// one differs from the English one: no Italian left in French or English,
// no English left in Italian.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "support/has_word.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

struct Language {
    const char* name;
    // The dictionary the start finds; none for Italian.
    const char* dictionary;
    // The "Lingua" entry that names it.
    const char* entry;
    // Words it writes as Italian does.
    std::set<std::string> asInItalian;
};

const Language kLanguages[] = {
    {"Italian", nullptr, "mnuItalian", {}},
    {"French", "DBFranceseC2008.txt", "mnuFrancais", {"° azimut"}},
    {"English", "DBIngleseC2008.txt", "mnuInglese", {}},
};

// Texts that read the same in every language.
const std::set<std::string> kNeutral = {"DXF", "...", "x,y (mm)", "-", "Qibla", " °"};

// What a user meets in one start, by where it is met.
using TextsMet = std::map<std::string, std::string>;

// A Qibla line split where its number stands: the label before it and the
// ending after it.
void AddQiblaLine(TextsMet& met, int line, const std::string& text) {
    static const std::regex kNumber(R"(^(.*?)(-?[0-9][0-9.]*)(.*?) *$)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, kNumber)) << text;
    met["Qibla line " + std::to_string(line) + ", label"] = parts[1];
    met["Qibla line " + std::to_string(line) + ", ending"] = parts[3];
}

TextsMet MeetTheTexts(const Language& language) {
    ScriptedPlatform platform;
    if (language.dictionary != nullptr) {
        const std::optional<std::string> bytes =
            ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + language.dictionary);
        EXPECT_TRUE(bytes) << language.dictionary;
        platform.writeFile("DBC2008.txt", bytes.value_or(""));
    }
    Application app(platform);
    Main(app);
    TextsMet met;
    const MDIForm1& f = app.mdiForm1;
    for (const MenuItem* entry : {&f.mnuItalian, &f.mnuFrancais, &f.mnuInglese}) {
        met["Lingua marks " + entry->name()] = entry->checked() ? "ticked" : "";
    }
    // The plot window's toolbar, its panels and its print options.
    for (const Control* part : app.frmIX.controls()) {
        met[part->name() + " caption"] = part->caption();
        met[part->name() + " tool tip"] = part->toolTip();
    }

    // The status line and the Qibla block of a run: the four lines after the
    // block's empty first line.
    app.mdiForm1.cmdRun.click();
    daZoza& plot = app.frmIX.daZoza1;
    met["status line"] = plot.p_mess.caption();
    std::vector<std::string> texts;
    for (const RecordTesto& text : plot.lists().ListaTesti) {
        if (text.Tipo == ItemKind::Text) {
            texts.push_back(text.Testo.substr(0, text.Testo.find_last_not_of(' ') + 1));
        }
    }
    std::size_t block = 0;
    while (block < texts.size() && texts[block] != "Qibla") {
        ++block;
    }
    EXPECT_LT(block + 6, texts.size()) << "no Qibla block";
    for (int line = 0; line < 4 && block + 2 + line < texts.size(); ++line) {
        AddQiblaLine(met, line, texts[block + 2 + line]);
    }

    // The DXF name prompt, cancelled.
    platform.queueInputBox(std::nullopt);
    plot.cmdDxf_Click();
    EXPECT_EQ(platform.inputBoxes().size(), 1u);
    if (!platform.inputBoxes().empty()) {
        met["DXF prompt"] = platform.inputBoxes().back().prompt;
        met["DXF prompt's title"] = platform.inputBoxes().back().title;
    }

    // The question before closing a document, answered No.
    app.frmIX.setCaption("meridiana.mvd");
    platform.queueMsgBox(MsgResult::No);
    app.frmIX.unload();
    EXPECT_EQ(platform.msgBoxes().size(), 1u);
    if (!platform.msgBoxes().empty()) {
        std::string question = platform.msgBoxes().back().text;
        const std::size_t document = question.find("meridiana.mvd");
        EXPECT_NE(document, std::string::npos) << question;
        met["closing question"] = question.substr(0, document);
    }
    return met;
}

TEST(InterfaceLanguage, EveryTextAroundTheDrawingSpeaksTheChosenLanguage) {
    std::vector<TextsMet> met;
    for (const Language& language : kLanguages) {
        met.push_back(MeetTheTexts(language));
    }
    const TextsMet& italian = met[0];
    for (const auto& [where, text] : italian) {
        if (!HasWord(text) || kNeutral.contains(text) || where.starts_with("Lingua")) {
            continue;
        }
        SCOPED_TRACE(where + ": \"" + text + "\"");
        for (std::size_t i = 1; i < met.size(); ++i) {
            if (kLanguages[i].asInItalian.contains(text)) {
                continue;
            }
            const std::string& other = met[i].at(where);
            // In English the same text is English left in the Italian
            // interface, or Italian left in the English one.
            EXPECT_NE(other, text) << "the same in Italian and " << kLanguages[i].name;
            EXPECT_NE(other.find_first_not_of(' '), std::string::npos) << kLanguages[i].name;
        }
    }
    const TextsMet& english = met[2];
    // The texts the user asked about, by name, as each start shows them.
    struct Expected {
        const char* where;
        const char* italian;
    };
    const Expected named[] = {
        {"cmdInvX caption", "Inverti X"},
        {"cmdStampa caption", "Stampa"},
        {"optAll caption", "Area intera"},
        {"status line", "I_Graf_diretta per ogni tipo di os comunque orientato "},
        {"DXF prompt", "Nome del file DXF"},
        {"closing question", "Attenzione! desideri chiudere il file "},
        {"Qibla line 2, label", "Qibla da Sud = "},
    };
    for (const Expected& e : named) {
        EXPECT_EQ(italian.at(e.where), e.italian) << e.where;
    }
    EXPECT_EQ(english.at("cmdInvX caption"), "Invert X");
    EXPECT_EQ(english.at("Qibla line 2, ending"), "° azimuth");
    EXPECT_EQ(met[1].at("DXF prompt"), "Nom du fichier DXF");

    // The "Lingua" menu marks the language of each start, and only it.
    for (std::size_t i = 0; i < met.size(); ++i) {
        for (std::size_t j = 0; j < met.size(); ++j) {
            EXPECT_EQ(met[i].at(std::string("Lingua marks ") + kLanguages[j].entry),
                      i == j ? "ticked" : "")
                << kLanguages[j].entry << " in the " << kLanguages[i].name << " interface";
        }
    }
}

}  // namespace
}  // namespace merivane::testing
