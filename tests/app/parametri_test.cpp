#include "app/parametri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/carica_parametri.h"
#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "recording_services.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;
using testing::ServiceLog;

std::string Fixture(const std::string& name) {
    return ReadFileBytes(std::string(MERIVANE_FIXTURES_DIR) + "/" + name).value_or("");
}

// The file's lines as key,value pairs, CR LF each.
std::string Lines(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string bytes;
    for (const auto& [key, value] : pairs) {
        bytes += '"' + key + "\",\"" + value + "\"\r\n";
    }
    return bytes;
}

class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The routines that loading sets off are recorded; the defaults
        // routines themselves stay the real ones.
        log.record(app);
        app.services.CaricaParametri = CaricaParametri;
        app.services.SalvaParametri = SalvaParametri;
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    ServiceLog log;
};

TEST_F(DefaultsTest, FirstSaveOfTheStartStateWritesTheDefaultDial) {
    Main(app);
    f.cmdSave.click();  // "!"
    EXPECT_EQ(platform.readFile("Merivane.dat"), Fixture("merivane_default.dat"));
    EXPECT_TRUE(platform.msgBoxes().empty());  // it asks and reports nothing
}

TEST_F(DefaultsTest, ASavedDialLoadsBackIntoANewRun) {
    f.txtLAT.setText("-33.9");
    f.txtInc.setText("0");
    f.TxtStilo.setText("120");
    f.ChCentimetro.setValue(CheckBox::kTicked);
    f.ck_Equinoziale.setValue(CheckBox::kGreyed);
    f.chkOreAstronomiche.setValue(CheckBox::kUnticked);
    f.CkQibla.setValue(CheckBox::kUnticked);
    f.ck_babiloniche.setValue(CheckBox::kTicked);
    f.TxtInizio.setText("2");  // typed after the box set 0 to 12
    f.ckRomani.setValue(CheckBox::kTicked);
    f.txtArabi.setText(".05");
    f.txtNumbersize.setText(".04");
    f.txtZodiacsize.setText("");  // an empty value is stored, and skipped on loading
    f.cmdSave.click();

    Application next(platform);
    ServiceLog nextLog;
    nextLog.record(next);
    next.services.CaricaParametri = CaricaParametri;
    Main(next);
    const MDIForm1& g = next.mdiForm1;
    EXPECT_EQ(g.txtLAT.text(), "-33.9");
    EXPECT_EQ(g.txtInc.text(), "0");
    EXPECT_TRUE(g.cmdEqui.visible());  // the inclination's change handler ran
    EXPECT_EQ(g.TxtStilo.text(), "120");
    EXPECT_EQ(g.ChCentimetro.value(), CheckBox::kTicked);
    EXPECT_EQ(g.ck_Equinoziale.value(), CheckBox::kGreyed);
    EXPECT_EQ(g.chkOreAstronomiche.value(), CheckBox::kUnticked);
    EXPECT_EQ(g.CkQibla.value(), CheckBox::kUnticked);
    EXPECT_EQ(g.ck_babiloniche.value(), CheckBox::kTicked);
    EXPECT_EQ(g.TxtInizio.text(), "2");  // stored hours replace the box's 0
    EXPECT_EQ(g.TxtFine.text(), "12");
    EXPECT_EQ(g.ckRomani.value(), CheckBox::kTicked);
    EXPECT_EQ(g.txtArabi.text(), ".05");
    EXPECT_EQ(g.txtNumbersize.text(), ".04");
    EXPECT_EQ(g.txtZodiacsize.text(), "0.02");
    // Loaded twice at start-up; the second load changes nothing, so the
    // numerals are placed once.
    EXPECT_EQ(std::count(nextLog.calls.begin(), nextLog.calls.end(), "NumeriRomani"), 1);
}

TEST_F(DefaultsTest, CheckBoxValuesAreConvertedByTheirKeysRule) {
    struct Case {
        const char* key;
        const char* value;
        CheckBox MDIForm1::*box;
        int before;
        int after;
    };
    const Case cases[] = {
        {"DIURNE", "0.6", &MDIForm1::Ck_DayLightCurves, 0, 1},
        {"DIURNE", "1.5", &MDIForm1::Ck_DayLightCurves, 0, 2},
        {"DIURNE", "2.5", &MDIForm1::Ck_DayLightCurves, 0, 2},  // half to even
        {"DIURNE", "1abc", &MDIForm1::Ck_DayLightCurves, 0, 1},
        {"OREASTRONOMICHE", "abc", &MDIForm1::chkOreAstronomiche, 1, 0},
        {"QIBLA", " 0 ", &MDIForm1::CkQibla, 1, 0},
        {"QIBLA", "1.5", &MDIForm1::CkQibla, 0, 2},
        {"QIBLA", "abc", &MDIForm1::CkQibla, 1, 1},  // not a number: skipped
        {"CIFRE", "1abc", &MDIForm1::ckRomani, 0, 0},
        {"CIFRE", "1", &MDIForm1::ckRomani, 0, 1},
        {"SUSTILARE", "3", &MDIForm1::ck_Sustilare, 1, 1},      // refused: skipped
        {"SUSTILARE", "-1", &MDIForm1::ck_Sustilare, 1, 1},     // refused: skipped
        {"SUSTILARE", "1e999", &MDIForm1::ck_Sustilare, 1, 1},  // overflow: skipped
        {"SUSTILARE", "", &MDIForm1::ck_Sustilare, 1, 1},       // empty: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        (f.*c.box).setValue(c.before);
        platform.writeFile("Merivane.dat", Lines({{c.key, c.value}}));
        CaricaParametri(app);
        EXPECT_EQ((f.*c.box).value(), c.after);
    }
}

// One corrupt key is skipped; every other key is applied, those after it
// included.
TEST_F(DefaultsTest, ABadValueSkipsOnlyItsKey) {
    std::string file = Fixture("merivane_default.dat");
    auto replace = [&file](const std::string& from, const std::string& to) {
        file.replace(file.find(from), from.size(), to);
    };
    replace("\"CIFRE\",\"0\"", "\"CIFRE\",\"abc\"");
    replace("\"DIURNE\",\"0\"", "\"DIURNE\",\"7\"");
    replace("\"LAT\",\"45.74805\"", "\"LAT\",\"12\"");
    replace("\"QUADRO\",\"0\"", "\"QUADRO\",\"1\"");
    replace("\"ZODIACO\",\"0.02\"", "\"ZODIACO\",\".5\"");
    replace("\"ORAFINE\",\"17.5\"", "\"ORAFINE\",\"18\"");
    replace("\"CENTIMETRO\",\"0\"", "\"CENTIMETRO\",\"1\"");
    platform.writeFile("Merivane.dat", file);
    f.ckRomani.setValue(CheckBox::kTicked);
    f.Ck_DayLightCurves.setValue(CheckBox::kGreyed);
    f.TxtStilo.setText("9");
    CaricaParametri(app);
    EXPECT_EQ(f.ckRomani.value(), CheckBox::kTicked);           // CIFRE skipped
    EXPECT_EQ(f.Ck_DayLightCurves.value(), CheckBox::kGreyed);  // DIURNE skipped
    EXPECT_EQ(f.txtLAT.text(), "12");
    EXPECT_EQ(f.TxtStilo.text(), ".195");
    EXPECT_EQ(f.ckAsr.value(), CheckBox::kTicked);
    EXPECT_EQ(f.TxtFine.text(), "18");
    EXPECT_EQ(f.ChCentimetro.value(), CheckBox::kTicked);
    EXPECT_EQ(f.txtZodiacsize.text(), ".5");
}

TEST_F(DefaultsTest, TheHourSystemBoxesApplyInTheKeysOrder) {
    platform.writeFile(
        "Merivane.dat",
        Lines({{"BABILONICHE", "1"}, {"ITALICHE", "1"}, {"TEMPORARIE", "1"}, {"INC", "0"}}));
    CaricaParametri(app);
    // ITALICHE first: 13 to 24; BABILONICHE then unticks it: 0 to 12; TEMPORARIE
    // too. No stored hours, so the boxes' hours stay.
    EXPECT_EQ(f.ck_Italiche.value(), CheckBox::kUnticked);
    EXPECT_EQ(f.ck_babiloniche.value(), CheckBox::kTicked);
    EXPECT_EQ(f.ckTemp.value(), CheckBox::kTicked);
    EXPECT_EQ(f.TxtInizio.text(), "0");
    EXPECT_EQ(f.TxtFine.text(), "12");
    EXPECT_TRUE(f.cmdEqui.visible());
    EXPECT_TRUE(f.ckRomani.enabled());
}

TEST_F(DefaultsTest, KeysAreMatchedExactlyAndTheFirstOfTwoWins) {
    platform.writeFile(
        "Merivane.dat",
        Lines({{"lat", "1"}, {"DEC", ""}, {"LONG", "7"}, {"LONG", "8"}, {"INC ", "3"}}));
    CaricaParametri(app);
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_EQ(f.txtDec.text(), "-20");
    EXPECT_EQ(f.txtLonG.text(), "7");
    EXPECT_EQ(f.txtInc.text(), "25.2");
}

// Foreign keys, other spellings and second occurrences stay in their place;
// values are replaced in place and the missing keys appended in the saver's
// order.
TEST_F(DefaultsTest, ForeignKeysSurviveASave) {
    platform.writeFile("Merivane.dat", Lines({{"MY NOTE", "keep me"},
                                              {"lat", "1"},
                                              {"ZODIACO", "9"},
                                              {"ZODIACO", "10"},
                                              {"LAT", "2"}}) +
                                           "\"ODD\"\r\n");
    f.txtLAT.setText("44");
    SalvaParametri(app);
    std::string expected = Lines({{"MY NOTE", "keep me"},
                                  {"lat", "1"},
                                  {"ZODIACO", "0.02"},
                                  {"ZODIACO", "10"},
                                  {"LAT", "44"},
                                  {"ODD", ""}});
    std::string fixture = Fixture("merivane_default.dat");
    for (const char* written : {"\"LAT\",\"45.74805\"\r\n", "\"ZODIACO\",\"0.02\"\r\n"}) {
        fixture.erase(fixture.find(written), std::string(written).size());
    }
    EXPECT_EQ(platform.readFile("Merivane.dat"), expected + fixture);
}

// The table has no row limit.
TEST_F(DefaultsTest, AFileOfManyPairsKeepsThemAll) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 150; ++i) {
        pairs.emplace_back("K" + std::to_string(i), std::to_string(i));
    }
    pairs.emplace_back("TRIANGOLO", "1");
    platform.writeFile("Merivane.dat", Lines(pairs));
    CaricaParametri(app);
    EXPECT_EQ(f.ck_Triangolo.value(), CheckBox::kTicked);
    SalvaParametri(app);
    Parametri reread;
    EXPECT_EQ(reread.Leggi("K149"), "149");
    EXPECT_EQ(reread.Leggi("TRIANGOLO"), "1");
    EXPECT_EQ(reread.ElencoVoci().size(), 150u + 41u);
}

// The values of several keys read in one pass: each the first pair of its
// key gives, in UTF-8, however many pairs no one asks for stand before it;
// keys alike in their length and their first, middle and last letters are
// told apart; a very long value comes whole beside the others.
TEST_F(DefaultsTest, SeveralKeysAreReadInOnePassEachAsItsFirstPairHoldsIt) {
    const std::string longValue = "45." + std::string(1 << 20, '7');
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 100000; ++i) {
        pairs.emplace_back("X" + std::to_string(i), "1");
    }
    pairs.insert(pairs.end(), {{"ABCD", "first"},
                               {"AXCD", "second"},
                               {"ABCD", "later"},
                               {"LAT", longValue},
                               {"\xC8TA", "\xE0 la carte"},
                               {"INC", ""}});
    platform.writeFile("Merivane.dat", Lines(pairs));
    Parametri parametri;
    EXPECT_EQ(parametri.LeggiValori(
                  {"ABCD", "AXCD", "LAT", "\xC3\x88TA", "INC", "NONE", "ABCD", "X99999", "AXCE"}),
              (std::vector<std::string>{"first", "second", longValue, "\xC3\xA0 la carte", "", "",
                                        "first", "1", ""}));
}

TEST_F(DefaultsTest, WithoutAFileNothingChangesAndTheFirstSaveCreatesIt) {
    CaricaParametri(app);
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_FALSE(platform.fileExists("Merivane.dat"));
    Parametri p;
    EXPECT_EQ(p.Leggi("LAT"), "");
    p.Scrivi("LAT", "5");
    EXPECT_FALSE(platform.fileExists("Merivane.dat"));  // the table only
    EXPECT_TRUE(p.ScriviFile(platform, Translator()));
    EXPECT_EQ(platform.readFile("Merivane.dat"), "\"LAT\",\"5\"\r\n");
}

// One save writes the file once, whole, with every key.
TEST_F(DefaultsTest, ASaveReplacesTheFileOnce) {
    Main(app);
    platform.forgetCalls();
    f.cmdSave.click();
    EXPECT_EQ(platform.callsOf("replaceFile"),
              std::vector<std::string>{"replaceFile:Merivane.dat"});
    EXPECT_EQ(platform.readFile("Merivane.dat"), Fixture("merivane_default.dat"));
}

// A full disk or a folder in the way: the old file keeps every byte and the
// user is told once.
TEST(DefaultsFile, AFileThatCannotBeWrittenKeepsItsContentAndIsReportedOnce) {
    for (testing::Unwritable why :
         {testing::Unwritable::FullDisk, testing::Unwritable::FolderInTheWay}) {
        SCOPED_TRACE(static_cast<int>(why));
        ScriptedPlatform platform;
        Application app(platform);
        const std::string old = Lines({{"LAT", "12"}, {"MY NOTE", "keep me"}});
        platform.makeUnwritable("Merivane.dat", why, old);
        app.mdiForm1.txtLAT.setText("44");
        app.mdiForm1.cmdSave.click();

        EXPECT_EQ(platform.msgBoxes(),
                  (std::vector<testing::MsgBoxCall>{{"Impossibile scrivere il file Merivane.dat",
                                                     MsgButtons::Ok, MsgIcon::Exclamation, ""}}));
        if (why == testing::Unwritable::FullDisk) {
            EXPECT_EQ(platform.readFile("Merivane.dat"), old);
        } else {
            // Nothing is left beside it: the folder in the way and "home".
            EXPECT_TRUE(std::filesystem::is_directory(platform.pathOf("Merivane.dat")));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.workingFolder()),
                                    std::filesystem::directory_iterator()),
                      2);
        }
    }
}

// The file is Windows-1252; quotes and line breaks are not stored, since
// nothing in the file is escaped, and a quote inside an older file's value
// stays in it.
TEST_F(DefaultsTest, TextsAreStoredInWindows1252WithoutQuotesOrLineBreaks) {
    Parametri p;
    p.Scrivi("ORAINIZIO", "6\"5\r\n");
    p.Scrivi("ROMANI", "\xC3\xA0");  // à
    p.ScriviFile(platform, Translator());
    EXPECT_EQ(platform.readFile("Merivane.dat"), "\"ORAINIZIO\",\"65\"\r\n\"ROMANI\",\"\xE0\"\r\n");

    platform.writeFile("Merivane.dat", "\"ORAINIZIO\",\"6\"5\"\r\n\"ROMANI\",\"\xE8\"\r\n");
    CaricaParametri(app);
    EXPECT_EQ(f.TxtInizio.text(), "6\"5");
    EXPECT_EQ(f.txtNumbersize.text(), "\xC3\xA8");  // è
}

}  // namespace
}  // namespace merivane
