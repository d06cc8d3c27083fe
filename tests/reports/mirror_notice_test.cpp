// The line a table prints under its heading when its dial is drawn as the
// northern twin: a dial south of the equator, or a transformed plane whose
// equivalent wall lies south of it, is drawn for the user to mirror with the
// plot window's X-inversion button, and on the mirrored dial every abscissa
// of the table changes sign. Every table says so, on the screen and on
// paper, in the language of the dictionary in use, and names the button as
// the plot window shows it; a northern dial's tables print no such line.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "runtime/number_reader.h"
#include "support/sky_key_for_tests.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

struct Language {
    const char* name;
    const char* dictionary;  // shipped, copied over "DBC2008.txt"; none for Italian
    const char* button;      // the X-inversion button's caption
    const char* notice;
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}

const Language kLanguages[] = {
    {"Italian", nullptr, "Inverti X", kItalianTwinNotice},
    {"French", "DBFranceseC2008.txt", "Inverser X",
     "Valeurs du cadran tracé avant le bouton Inverser X (son jumeau boréal) : après Inverser X "
     "chaque abscisse change de signe, celles des droites choisies aussi."},
    {"English", "DBIngleseC2008.txt", "Invert X",
     "Numbers of the dial as drawn before the Invert X button (its northern twin): after Invert "
     "X every abscissa changes sign, the chosen lines' too."},
};

// A table kind: the report window it prints in, the choice of the input
// list that starts it and its window's print menu.
struct KindCase {
    const char* name;
    // The start of the heading's last line, on the screen and on paper: the
    // line the notice stands under.
    const char* screenHeadingEnd;
    const char* paperHeadingEnd;
    bool wallsOnly;
    // "F" ticked: the intercepts of a wall by spherical trigonometry.
    bool alternative;
    ReportWindow& (*window)(Session&);
    OptionButton& (*choice)(MDIForm1&);
    MenuItem& (*print)(Session&);
};

const KindCase kKinds[] = {
    {"Ore", "  hour ", "  hour ", false, false, [](Session& a) -> ReportWindow& { return a.form2; },
     [](MDIForm1& f) -> OptionButton& { return f.optHorae; },
     [](Session& a) -> MenuItem& { return a.form2.mnuPrinta; }},
    {"Trigonometria sferica", "hour ", "ora ", false, true,
     [](Session& a) -> ReportWindow& { return a.form6; },
     [](MDIForm1& f) -> OptionButton& { return f.OptInter; },
     [](Session& a) -> MenuItem& { return a.form6.mnu_Print; }},
    {"Geometria Analitica", "ora ", "ora ", true, false,
     [](Session& a) -> ReportWindow& { return a.form7; },
     [](MDIForm1& f) -> OptionButton& { return f.OptInter; },
     [](Session& a) -> MenuItem& { return a.form7.menustampa; }},
    {"Linee diurne", "abscissa ", "abscissa ", true, false,
     [](Session& a) -> ReportWindow& { return a.form8; },
     [](MDIForm1& f) -> OptionButton& { return f.Option1; },
     [](Session& a) -> MenuItem& { return a.form8.menuprinta; }},
    {"Italiche", "Italic hour", "Italic hour", false, false,
     [](Session& a) -> ReportWindow& { return a.form9; },
     [](MDIForm1& f) -> OptionButton& { return f.OptIta; },
     [](Session& a) -> MenuItem& { return a.form9.mnuStammpa; }},
    {"Babilonesi", "Babylonic hour", "Babylonic hour", false, false,
     [](Session& a) -> ReportWindow& { return a.form4; },
     [](MDIForm1& f) -> OptionButton& { return f.OptBab; },
     [](Session& a) -> MenuItem& { return a.form4.mnubabprint; }},
    {"Temporanee", "temp hour", "temp hour", false, false,
     [](Session& a) -> ReportWindow& { return a.form3; },
     [](MDIForm1& f) -> OptionButton& { return f.OptTEMP; },
     [](Session& a) -> MenuItem& { return a.form3.mnustampat; }},
};

// Where a plane comes from: typed as it stands, or typed and turned into its
// equivalent wall by "Trasforma".
enum class Entry { Typed, Transformed };

struct Plane {
    Entry entry;
    Typed typed;
};

// Drawn as the northern twin: typed south of the equator (walls and inclined
// planes), transformed into a wall south of it (at -75, -30 and -55), or a
// level plane of a southern place transformed into the wall "Trasforma"
// writes from its twin's latitude (at 45, 60 and 30, facing north).
const Plane kTwinPlanes[] = {
    {Entry::Typed, {"-45", "30", "0"}},          {Entry::Typed, {"-34", "0", "0"}},
    {Entry::Typed, {"-60", "120", "0"}},         {Entry::Typed, {"-45", "0", "30"}},
    {Entry::Typed, {"-30", "-40", "60"}},        {Entry::Typed, {"-20", "150", "20"}},
    {Entry::Transformed, {"45", "-180", "150"}}, {Entry::Transformed, {"45", "90", "135"}},
    {Entry::Transformed, {"45", "-180", "100"}}, {Entry::Transformed, {"-45", "0", "90"}},
    {Entry::Transformed, {"-30", "0", "90"}},    {Entry::Transformed, {"-60", "45", "90"}},
};

// Drawn as they stand: typed north of the equator, or transformed
// into a wall north of it (at 10.18 and 45).
const Plane kNorthernPlanes[] = {
    {Entry::Typed, {"45", "30", "0"}},         {Entry::Typed, {"34", "0", "0"}},
    {Entry::Typed, {"50", "-60", "0"}},        {Entry::Typed, {"45", "0", "30"}},
    {Entry::Transformed, {"45", "30", "120"}}, {Entry::Transformed, {"45", "0", "90"}},
};

std::string ShippedBytes(const char* file) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + file);
    EXPECT_TRUE(bytes) << file;
    return bytes.value_or("");
}

class MirrorNotice : public TransformedDialTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        if (GetParam().dictionary != nullptr) {
            platform.writeFile("DBC2008.txt", ShippedBytes(GetParam().dictionary));
        }
        TransformedDialTest::SetUp();
    }

    void enter(const Plane& plane) {
        if (plane.entry == Entry::Transformed) {
            transformed(plane.typed);
            ASSERT_EQ(app.dati.QuadranteTrasformato, 1);
        } else {
            dial(plane.typed.latitude, plane.typed.declination, plane.typed.inclination);
            chosenLines("0.5", "-0.7", "0.6", "-0.8");
            dayLine("23.445");
        }
        hours("9", "11");
    }
    bool isWall() const { return Val(f.txtInc.text()) == 0; }

    // The table as its window shows it once chosen.
    std::vector<std::string> onScreen(const KindCase& kind) {
        tick(f.ckFunzione, kind.alternative);
        ReportWindow& window = kind.window(app);
        window.unload();
        kind.choice(f).setValue(true);
        return lines(window);
    }
    // The same table printed from its window's menu while the window shows
    // none: the printer twin's, in the twin's layout.
    std::vector<std::string> onPaper(const KindCase& kind) {
        ShowingNoReport(kind.window(app));
        const int document = platform.recordingPrinter().endedDocuments();
        kind.print(app).userClick();
        EXPECT_EQ(platform.recordingPrinter().endedDocuments(), document + 1);
        return printedLines(document);
    }

    // Each table of the plane, on the screen and on paper.
    template <class Check>
    void forEachTable(const Plane& plane, Check&& check) {
        for (const KindCase& k : kKinds) {
            enter(plane);
            if (k.wallsOnly && !isWall()) {
                continue;
            }
            SCOPED_TRACE(k.name);
            const std::vector<std::string> screen = onScreen(k);
            ASSERT_GT(screen.size(), 4u);
            check(screen, k.screenHeadingEnd);
            SCOPED_TRACE("on paper");
            check(onPaper(k), k.paperHeadingEnd);
        }
    }
};

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST_P(MirrorNotice, EveryTableOfATwinSaysSoUnderItsHeading) {
    const Language& language = GetParam();
    // The button named is the plot window's own, in this language.
    ASSERT_EQ(app.frmIX.daZoza1.cmdInvX.caption(), language.button);
    for (const Plane& plane : kTwinPlanes) {
        SCOPED_TRACE(Name(plane.typed) +
                     (plane.entry == Entry::Transformed ? " after Trasforma" : ""));
        forEachTable(plane, [&](const std::vector<std::string>& table, const char* headingEnd) {
            const auto heading = std::find_if(table.begin(), table.end(), [&](const auto& line) {
                return line.starts_with(headingEnd);
            });
            ASSERT_NE(heading, table.end()) << headingEnd;
            ASSERT_NE(heading + 1, table.end());
            EXPECT_EQ(*(heading + 1), language.notice);
            EXPECT_EQ(Count(table, language.notice), 1);
        });
    }
}

TEST_P(MirrorNotice, NoTableOfADialDrawnAsItStandsHasIt) {
    const Language& language = GetParam();
    for (const Plane& plane : kNorthernPlanes) {
        SCOPED_TRACE(Name(plane.typed) +
                     (plane.entry == Entry::Transformed ? " after Trasforma" : ""));
        forEachTable(plane, [&](const std::vector<std::string>& table, const char*) {
            EXPECT_EQ(Count(table, language.notice), 0);
        });
    }
}

// "Dati" of a dial drawn as its northern twin prints the twin's numbers
// (the centre's abscissa, the substyle, the solstices' crossings with the
// horizon): the notice stands right under its heading, on the screen and on
// paper; a northern dial's has none. After "Trasforma", "Dati" prints the
// equivalent dial's data, the real plane's own numbers, with no notice. (The
// typed planes come first: "Dati" takes a dial typed over a transformed one
// for the transformed one until a snapshot ends that state.)
TEST_P(MirrorNotice, DialDataOfATwinSaysSoUnderItsHeading) {
    const Language& language = GetParam();
    auto dati = [&](const Plane& plane) {
        enter(plane);
        app.form1.unload();
        app.form10.unload();
        pressDati();
    };
    for (const Plane& plane : kTwinPlanes) {
        if (plane.entry != Entry::Typed) {
            continue;
        }
        SCOPED_TRACE(Name(plane.typed));
        dati(plane);
        const std::vector<std::string> screen = lines(app.form1);
        ASSERT_GT(screen.size(), 2u);
        EXPECT_EQ(screen[1], language.notice) << screen[0];
        EXPECT_EQ(Count(screen, language.notice), 1);
        const int document = platform.recordingPrinter().endedDocuments();
        app.form1.menuFond.userClick();
        const std::vector<std::string> paper = printedLines(document);
        ASSERT_GT(paper.size(), 2u);
        EXPECT_EQ(paper[0], screen[0]);
        EXPECT_EQ(paper[1], language.notice);
        EXPECT_EQ(Count(paper, language.notice), 1);
    }
    for (const Plane& plane : kNorthernPlanes) {
        if (plane.entry != Entry::Typed) {
            continue;
        }
        SCOPED_TRACE(Name(plane.typed));
        dati(plane);
        ASSERT_GT(lines(app.form1).size(), 2u);
        EXPECT_EQ(Count(lines(app.form1), language.notice), 0);
    }
    for (const auto& planes :
         {std::vector<Plane>(std::begin(kTwinPlanes), std::end(kTwinPlanes)),
          std::vector<Plane>(std::begin(kNorthernPlanes), std::end(kNorthernPlanes))}) {
        for (const Plane& plane : planes) {
            if (plane.entry != Entry::Transformed) {
                continue;
            }
            SCOPED_TRACE(Name(plane.typed) + " after Trasforma");
            dati(plane);
            ASSERT_GT(lines(app.form10).size(), 2u);
            EXPECT_EQ(Count(lines(app.form10), language.notice), 0);
        }
    }
}

// The wall "Trasforma" writes for a level plane of a southern place stands
// for its northern twin's level plane, and so does its drawing: "Grafica
// analitica" names the button before drawing it, as for every other twin,
// and draws it in the twin's sky. A northern place's level plane is drawn
// as it stands.
TEST_P(MirrorNotice, TheDrawingOfASouthernLevelPlanesWallNamesTheButton) {
    const Language& language = GetParam();
    struct Case {
        Typed plane;
        bool twin;
    };
    for (const Case& c : {Case{{"-45", "0", "90"}, true}, Case{{"-30", "0", "90"}, true},
                          Case{{"-60", "45", "90"}, true}, Case{{"45", "0", "90"}, false},
                          Case{{"30", "0", "90"}, false}}) {
        SCOPED_TRACE(Name(c.plane));
        enter({Entry::Transformed, c.plane});
        const std::size_t messages = platform.msgBoxes().size();
        f.cmdEqui.click();
        ASSERT_EQ(platform.msgBoxes().size(), messages + (c.twin ? 1 : 0));
        if (c.twin) {
            EXPECT_NE(platform.msgBoxes().back().text.find(language.button), std::string::npos)
                << platform.msgBoxes().back().text;
        }
        EXPECT_EQ(Unsealed(app.dati.SegnoEmisfero), c.twin ? -1 : 1);
    }
}

// "Esegui" refuses the wall of a level plane without the universal dials
// ("Funzione disabilitata") and draws nothing: it asks no one, south or
// north, to mirror a drawing that does not come.
TEST_P(MirrorNotice, EseguiRefusesALevelPlanesWallWithoutANotice) {
    const Language& language = GetParam();
    for (const Typed& plane : {Typed{"-45", "0", "90"}, Typed{"-30", "0", "90"},
                               Typed{"-60", "45", "90"}, Typed{"45", "0", "90"}}) {
        SCOPED_TRACE(Name(plane));
        enter({Entry::Transformed, plane});
        f.CkUNI.setValue(CheckBox::kUnticked);
        const int hemisphere = Unsealed(app.dati.SegnoEmisfero);
        const std::size_t messages = platform.msgBoxes().size();
        f.cmdRun.click();
        ASSERT_EQ(platform.msgBoxes().size(), messages + 1);
        EXPECT_EQ(platform.msgBoxes().back().text.find(language.button), std::string::npos)
            << platform.msgBoxes().back().text;
        EXPECT_EQ(Unsealed(app.dati.SegnoEmisfero), hemisphere);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MirrorNotice, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace merivane::testing
