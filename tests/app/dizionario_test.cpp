// The dictionary: loading, lookup, translating a window by control kind, and
// the caption-list mode.

#include "app/dizionario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary_fixture.h"
#include "runtime/run_time_error.h"
#include "support/scripted_platform.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menu_item.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// A window with one control of every kind, each captioned and tipped with
// the same word, so that what a kind translates shows directly.
class EveryKind : public Form {
public:
    // Member controls are constructed before the constructor body runs, so by this point
    // controls() can list each control built with *this below. Each of them then gets the same
    // caption and tip as the form.
    explicit EveryKind(const std::string& word) : Form("frmEvery", word) {
        for (Control* control : controls()) {
            control->setCaption(word);
            control->setToolTip(word);
        }
    }
    CheckBox ck{*this, "ck"};
    OptionButton opt{*this, "opt"};
    MenuItem mnu{*this, "mnu"};
    // mnuSub is built with mnu as its parent, not the form, so translation of a nested menu item
    // is checked too.
    MenuItem mnuSub{mnu, "mnuSub"};
    Label lbl{*this, "lbl"};
    CommandButton cmd{*this, "cmd"};
    Frame fra{*this, "fra"};
    TextBox txt{*this, "txt"};
    PictureBox pic{*this, "pic"};
    ComboBox cmb{*this, "cmb"};
    ScrollBar vsb{*this, "vsb", Orientation::Vertical};
    Image img{*this, "img"};
    Line lin{*this, "lin"};
};

// The file name is "DB" + name + ".txt", so loading "Test" reads the DBTest.txt written just
// before. The dictionary is returned by value.
Dizionario Loaded(const ScriptedPlatform& platform, std::initializer_list<std::string> lines) {
    WriteDictionary(platform, "DBTest.txt", lines);
    Dizionario dizionario;
    dizionario.CaricaDizionario("Test");
    return dizionario;
}

TEST(Traduci, MatchesWholeTextIgnoringCaseOnly) {
    ScriptedPlatform platform;
    // The lines include keys that differ only in case, a blank-only translation followed by a real
    // one, extra bars, a line without a bar, an empty line, an accented key and a key with leading
    // blanks.
    const Dizionario d = Loaded(platform, {
                                              "Latitudine|Latitude",
                                              "Ore|Hours",
                                              "ORE|Second",
                                              "Vuota|   ",
                                              "Vuota|Empty",
                                              "Sole| Sun",
                                              "A|B|C",
                                              "senza barra",
                                              "",
                                              "perché|why",
                                              "  Italiche|Italic",
                                          });
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Latitudine", "Latitude"},
        {"LATITUDINE", "Latitude"},
        {"latitudine", "Latitude"},
        {"Latitudine ", "Latitudine "},  // a trailing blank counts
        {" Latitudine", " Latitudine"},  // so does a leading one
        {"ore", "Hours"},                // first of two lines wins
        {"Vuota", "Empty"},              // a blank translation adds nothing
        {"Sole", " Sun"},                // the translation keeps its leading blank
        {"A", "B|C"},                    // the first bar separates
        {"A|B", "A|B"},
        {"senza barra", "senza barra"},  // a line without a bar adds nothing
        {"PERCHÉ", "why"},               // accented capitals fold too
        {"  Italiche", "Italic"},        // the same leading blanks match
        {"Italiche", "Italiche"},
        {"Sconosciuto", "Sconosciuto"},
        {"", ""},
    };
    // Text that matches no key, and the empty text, come back unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(d.Traduci(c.text), c.expected);
    }
}

// Entry 0 is an empty key with an empty translation, placed ahead of the file's lines. "x|  " is
// dropped because its translation is only blanks, while "|nothing before" is kept with an empty
// key. So four file lines give four entries: the empty one plus three.
TEST(CaricaDizionario, KeepsEntriesInFileOrderBehindTheEmptyEntry) {
    ScriptedPlatform platform;
    const Dizionario d = Loaded(platform, {"Ore|Hours", "x|  ", "|nothing before", "Sole| Sun"});
    ASSERT_EQ(d.VociDizionario.size(), 4u);
    EXPECT_EQ(d.VociDizionario[0].Voce, "");
    EXPECT_EQ(d.VociDizionario[0].Traduzione, "");
    EXPECT_EQ(d.VociDizionario[1].Voce, "Ore");
    EXPECT_EQ(d.VociDizionario[2].Voce, "");
    EXPECT_EQ(d.VociDizionario[2].Traduzione, "nothing before");
    EXPECT_EQ(d.VociDizionario[3].Traduzione, " Sun");
    EXPECT_EQ(d.DizionarioCaricato, "Test");
}

TEST(CaricaDizionario, ReadsTheCodePageIntoUtf8) {
    ScriptedPlatform platform;
    // The literal is split because a hex escape keeps consuming hex digits, and the 'c' that
    // follows is one. After loading, the translation comes back as UTF-8, and the key also matches
    // in capitals.
    platform.writeFile("DBTest.txt",
                       "\"Esegui|Ex\xE9"
                       "cuter\r\nGi\xF9|Bas\"\r\n");
    Dizionario d;
    d.CaricaDizionario("Test");
    EXPECT_EQ(d.Traduci("Esegui"), "Exécuter");
    EXPECT_EQ(d.Traduci("GIÙ"), "Bas");
}

// The name is trimmed to build the file name ("  C2008 " becomes DBC2008.txt), but
// DizionarioCaricato keeps the name as given.
TEST(CaricaDizionario, FileNameIsTheTrimmedName) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DBC2008.txt", {"Ore|Hours"});
    Dizionario d;
    d.CaricaDizionario("  C2008 ");
    EXPECT_EQ(d.Traduci("Ore"), "Hours");
    EXPECT_EQ(d.DizionarioCaricato, "  C2008 ");
}

// The entry counts include entry 0. The unquoted file yields only "Ore|Hours" plus entry 0, giving
// 2, and the file without a final line end yields two lines plus entry 0, giving 3. A missing file
// is not an error, and the name is still recorded.
TEST(CaricaDizionario, MissingEmptyOrUnquotedFiles) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        std::size_t entries;  // with entry 0
    } cases[] = {
        {"missing", std::nullopt, 1},
        {"empty", std::string(), 1},
        {"only blanks in quotes", std::string("\"   \"\r\n"), 1},
        {"only bars without translation", std::string("\"a|\r\nb|\r\n\"\r\n"), 1},
        // Without its opening quote the text ends at the first comma.
        {"unquoted", std::string("Ore|Hours,Sole|Sun\r\nLuna|Moon\r\n"), 2},
        // The last line may lack its CR LF.
        {"no final line end", std::string("\"Ore|Hours\r\nSole|Sun\"\r\n"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh platform, so no file carries over from an earlier case.
        ScriptedPlatform platform;
        if (c.bytes) {
            platform.writeFile("DBTest.txt", *c.bytes);
        }
        Dizionario d;
        // The stale entry shows that loading clears the earlier entries, even when the file is
        // missing or empty.
        d.VociDizionario.push_back({"stale", "entry"});
        d.CaricaDizionario("Test");
        EXPECT_EQ(d.VociDizionario.size(), c.entries);
        EXPECT_EQ(d.DizionarioCaricato, "Test");
        EXPECT_EQ(d.Traduci("stale"), "stale");
    }
}

// The form's own caption is translated too. The table then shows which kinds translate their
// caption, their tip, both or neither.
TEST(TraduciForm, TranslatesCaptionsAndToolTipsByKind) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DBC2008.txt", {"Latitudine|Latitude"});
    Dizionario d;
    EveryKind form("Latitudine");
    d.TraduciForm(form, "C2008");

    EXPECT_EQ(form.caption(), "Latitude");
    struct Expected {
        const Control& control;
        bool caption;
        bool toolTip;
    } expected[] = {
        {form.ck, true, true},      {form.opt, true, true},   {form.mnu, true, false},
        {form.mnuSub, true, false}, {form.lbl, true, true},   {form.cmd, true, true},
        {form.fra, true, true},     {form.txt, false, true},  {form.pic, false, false},
        {form.cmb, false, false},   {form.vsb, false, false}, {form.img, false, false},
        {form.lin, false, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control.name());
        EXPECT_EQ(e.control.caption(), e.caption ? "Latitude" : "Latitudine");
        EXPECT_EQ(e.control.toolTip(), e.toolTip ? "Latitude" : "Latitudine");
    }
}

// With no file present, nothing is translated, yet the name is recorded as loaded. A second call
// with the same name therefore takes that empty load as done.
TEST(TraduciForm, MissingDictionaryTranslatesNothingNotEvenTheCaption) {
    ScriptedPlatform platform;
    Dizionario d;
    EveryKind form("Latitudine");
    d.TraduciForm(form, "C2008");
    EXPECT_EQ(form.caption(), "Latitudine");
    EXPECT_EQ(form.ck.caption(), "Latitudine");
    EXPECT_EQ(d.DizionarioCaricato, "C2008");
    EXPECT_EQ(d.Traduci("Latitudine"), "Latitudine");
}

// The second call with the same name reuses the entries already loaded, and a different name loads
// its own file.
TEST(TraduciForm, ReadsTheFileOncePerNameAndAgainForAnotherName) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DBC2008.txt", {"Latitudine|Latitude"});
    WriteDictionary(platform, "DBOther.txt", {"Latitudine|Breite"});
    Dizionario d;
    EveryKind first("Latitudine");
    d.TraduciForm(first, "C2008");

    // A change of the file during the run is not seen.
    WriteDictionary(platform, "DBC2008.txt", {"Latitudine|Latitudine FR"});
    EveryKind second("Latitudine");
    d.TraduciForm(second, "C2008");
    EXPECT_EQ(second.ck.caption(), "Latitude");

    EveryKind third("Latitudine");
    d.TraduciForm(third, "Other");
    EXPECT_EQ(third.ck.caption(), "Breite");
}

// DB.txt exists for the empty name, yet nothing is loaded or translated and no name is recorded.
TEST(TraduciForm, EmptyNameDoesNothing) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DB.txt", {"Latitudine|Latitude"});
    Dizionario d;
    EveryKind form("Latitudine");
    d.TraduciForm(form, "");
    EXPECT_EQ(form.ck.caption(), "Latitudine");
    EXPECT_EQ(d.DizionarioCaricato, "");
}

// A window like the main window's corner: labels with and without tips,
// captions with blanks around them.
class Captions : public Form {
public:
    // The form's name carries blanks, and the list file is written as DB_frmCaptions.txt, so the
    // name is trimmed there. The check box and the text box have tips, and lblB's tip is only
    // blanks.
    Captions() : Form(" frmCaptions ", "Titolo") {
        ck.setCaption("  Ore italiche");
        ck.setToolTip("Tip of a check box");
        lblA.setCaption("Latitudine ");
        lblA.setToolTip(" Gradi nord ");
        lblB.setCaption("Longitudine");
        lblB.setToolTip("   ");
        txt.setToolTip("Testo");
        mnu.setCaption("Stampa");
        opt.setCaption("Centimetri");
        cmd.setCaption("Esegui");
        fra.setCaption("Ore");
    }
    CheckBox ck{*this, "ck"};
    Label lblA{*this, "lblA"};
    TextBox txt{*this, "txt"};
    Label lblB{*this, "lblB"};
    MenuItem mnu{*this, "mnu"};
    OptionButton opt{*this, "opt"};
    CommandButton cmd{*this, "cmd"};
    Frame fra{*this, "fra"};
    PictureBox pic{*this, "pic"};
};

// The list follows declaration order and trims each text. The labels contribute their caption and
// then their tip, skipping a blank-only tip. The check box's tip, the text box's tip, the picture
// box and the form's own caption are not listed.
TEST(CaptionList, ListsTheTrimmedTextsInControlOrder) {
    Captions form;
    EXPECT_EQ(Dizionario::ElencoDidascalie(form),
              "Ore italiche|\r\n"
              "Latitudine|\r\n"
              "Gradi nord|\r\n"
              "Longitudine|\r\n"
              "Stampa|\r\n"
              "Centimetri|\r\n"
              "Esegui|\r\n"
              "Ore|\r\n");
}

// A name starting with "_DB" writes the caption list as a quoted Windows-1252 file, like a
// dictionary, and leaves the captions untranslated. Although DB_DBx.txt exists, nothing is loaded:
// the recorded name is empty and only entry 0 is present.
TEST(CaptionList, NameStartingWithUnderscoreDbWritesTheListAndTranslatesNothing) {
    ScriptedPlatform platform;
    WriteDictionary(platform, "DB_DBx.txt", {"Esegui|Run"});
    Dizionario d;
    Captions form;
    form.cmd.setCaption("Perché");
    d.TraduciForm(form, "_DBx");

    EXPECT_EQ(form.cmd.caption(), "Perché");
    EXPECT_EQ(d.DizionarioCaricato, "");
    EXPECT_EQ(d.VociDizionario.size(), 1u);
    const std::string written = platform.readFile("DB_frmCaptions.txt");
    EXPECT_EQ(written,
              "\"Ore italiche|\r\nLatitudine|\r\nGradi nord|\r\nLongitudine|\r\n"
              "Stampa|\r\nCentimetri|\r\nPerch\xE9|\r\nOre|\r\n\"\r\n");

    // Loaded as a dictionary, a caption list translates nothing.
    std::filesystem::copy_file(platform.pathOf("DB_frmCaptions.txt"), platform.pathOf("DBL.txt"));
    Dizionario fresh;
    Captions again;
    fresh.TraduciForm(again, "L");
    EXPECT_EQ(fresh.VociDizionario.size(), 1u);
    EXPECT_EQ(again.cmd.caption(), "Esegui");
}

// A lowercase "_db" is not the list mode: no list is written, and the name is recorded like any
// dictionary name.
TEST(CaptionList, ModeIsCaseSensitive) {
    ScriptedPlatform platform;
    Dizionario d;
    Captions form;
    d.TraduciForm(form, "_db");
    EXPECT_FALSE(std::filesystem::exists(platform.pathOf("DB_frmCaptions.txt")));
    EXPECT_EQ(d.DizionarioCaricato, "_db");
}

// A directory in the way of the list file makes the write fail, and that failure reaches the
// caller of TraduciForm as a RunTimeError.
TEST(CaptionList, AFileThatCannotBeWrittenIsAnErrorForTheCaller) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("DB_frmCaptions.txt"));
    Dizionario d;
    Captions form;
    EXPECT_THROW(d.TraduciForm(form, "_DB"), RunTimeError);
}

}  // namespace
}  // namespace merivane::testing
