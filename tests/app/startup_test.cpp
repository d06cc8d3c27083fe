#include "app/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "application.h"
#include "dictionary_fixture.h"
#include "document_state.h"
#include "runtime/run_time_error.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::DocumentState;
using testing::ScriptedPlatform;

class StartupTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;  // A4 printer page: 11906 x 16838 twips
    Application app{platform};
    daZoza& plot = app.frmIX.daZoza1;
};

TEST_F(StartupTest, NorthernDialGetsTheTenfoldPageAndTheOriginAtItsThirdFromTheTop) {
    Main(app);
    EXPECT_NEAR(plot.QuadranteH(), 2.819665, 5e-7);
    EXPECT_NEAR(plot.QuadranteL(), 1.969824, 5e-7);
    EXPECT_NEAR(plot.ShiftX(), 0.9849118, 5e-7);
    EXPECT_NEAR(plot.ShiftY(), 0.8458996, 5e-7);
    EXPECT_TRUE(app.mdiForm1.visible());
    EXPECT_TRUE(app.frmIX.visible());
    EXPECT_EQ(app.mdiForm1.PicScroll.top(), 690);
    EXPECT_EQ(app.dizionario.NomeDizionario, "C2008");
    EXPECT_EQ(platform.callsOf("makeFolder").size(), 1u);
    EXPECT_NE(platform.callsOf("makeFolder")[0].find("/MVDXF"), std::string::npos);
}

// The sheet is ten pages: far larger than the plot window. At start, and
// after "Esegui" wherever the user had scrolled, the picture shows the
// origin, where the dial is drawn.
TEST_F(StartupTest, ThePlotWindowShowsTheOriginAtStartAndAfterARun) {
    const auto originInView = [this] {
        const double x = plot.picPlot.left() + plot.ShiftX() * plot.FattoreScala();
        const double y = plot.picPlot.top() + plot.ShiftY() * plot.FattoreScala();
        return x >= 0 && x <= plot.VScroll1.left() && y >= plot.VScroll1.top() &&
               y <= plot.HScroll1.top();
    };
    Main(app);
    EXPECT_TRUE(originInView());
    plot.HScroll1.userSetValue(0);
    plot.VScroll1.userSetValue(plot.VScroll1.max());
    ASSERT_FALSE(originInView());
    app.mdiForm1.cmdRun.userClick();
    EXPECT_TRUE(originInView());
}

// The first "Esegui" on the defaults shows the whole frame of the chosen
// lines (x0 -0.5, x1 0.6, y0 0.4, y1 -0.8 m) without scrolling: the sheet
// starts at the first scale at which it fits the plot window about the
// origin, whatever size the window opens at.
TEST(FirstRun, TheFirstEseguiShowsTheWholeFrame) {
    struct Case {
        const char* window;
        int width, height;  // the plot window's inner size, twips
        int scale;
    };
    const Case cases[] = {
        {"at its design size", 9755, 6075, 20},
        {"filling a 1600 x 1000 screen beside the input list", 21900, 13800, 10},
        {"larger than the sheet at 1:5", 40000, 40000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ScriptedPlatform platform;
        Application app(platform);
        app.frmIX.setClientSize(c.width, c.height);
        Main(app);
        app.mdiForm1.cmdRun.userClick();
        const daZoza& plot = app.frmIX.daZoza1;
        EXPECT_EQ(plot.Scala(), c.scale);
        EXPECT_EQ(plot.cmbScala.text(), "1:" + std::to_string(c.scale));
        for (const double x : {-0.5, 0.6}) {
            for (const double y : {0.4, -0.8}) {  // metres, upwards
                SCOPED_TRACE(::testing::Message() << "corner " << x << ", " << y);
                const double left = plot.picPlot.left() + (x + plot.ShiftX()) * plot.FattoreScala();
                const double top = plot.picPlot.top() + (-y + plot.ShiftY()) * plot.FattoreScala();
                EXPECT_GE(left, 0);
                EXPECT_LE(left, plot.VScroll1.left());
                EXPECT_GE(top, plot.VScroll1.top());
                EXPECT_LE(top, plot.HScroll1.top());
            }
        }
    }
}

TEST_F(StartupTest, DefaultsAreLoadedTwiceTheSecondTimeWithTheMainWindowShown) {
    std::vector<bool> shown;
    app.services.CaricaParametri = [&](Session& a) { shown.push_back(a.mdiForm1.visible()); };
    Main(app);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(StartupTest, SouthernDialInTheDefaultsGetsASheetHalfAsTallAgain) {
    app.services.CaricaParametri = [](Session& a) { a.mdiForm1.txtLAT.setText("-33.9"); };
    Main(app);
    EXPECT_NEAR(plot.QuadranteH(), 2.819665 * 1.5, 1e-6);
    EXPECT_NEAR(plot.QuadranteL(), 1.969824, 5e-7);
    EXPECT_NEAR(plot.ShiftY(), plot.QuadranteH() / 3.333333, 1e-12);
}

TEST_F(StartupTest, TheSheetNeverGrowsPastFifteenMetres) {
    // A tall printer page: ten pages already exceed 15 m, one and a half more stay at 15.
    platform.recordingPrinter().setPageSize(11906, 160000);
    ScriptedPlatform& p = platform;
    Application tall(p);
    tall.services.CaricaParametri = [](Session& a) { a.mdiForm1.txtLAT.setText("-10"); };
    Main(tall);
    EXPECT_EQ(tall.frmIX.daZoza1.QuadranteH(), 15);
}

TEST_F(StartupTest, TheLoadedInclinationSetsTheWindowStates) {
    app.services.CaricaParametri = [](Session& a) { a.mdiForm1.txtInc.setText("0"); };
    Main(app);
    EXPECT_TRUE(app.mdiForm1.cmdEqui.visible());
    EXPECT_FALSE(app.mdiForm1.cmdTrasforma.visible());
}

// Every step of the start-up is contained as an event is: a value that
// cannot be read, or a loader that fails, skips its own step only.
TEST(StartupSteps, AFailingStepSkipsOnlyItself) {
    struct Case {
        const char* what;
        Services::Routine loader;
    };
    const Case cases[] = {
        {"a latitude beyond range",
         [](Session& a) { a.mdiForm1.txtLAT.setText("1" + std::string(400, '0')); }},
        {"a loader that fails", [](Session&) { throw RunTimeError(RunTimeErrorKind::Overflow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        testing::WriteDictionary(platform, "DBC2008.txt", {"Esegui|Run"});
        Application app(platform);
        app.services.CaricaParametri = c.loader;
        ASSERT_NO_THROW(Main(app));
        const daZoza& plot = app.frmIX.daZoza1;
        EXPECT_TRUE(app.frmIX.visible());
        EXPECT_NEAR(plot.QuadranteH(), 2.819665, 5e-7);  // the northern sheet
        EXPECT_NEAR(plot.ShiftY(), plot.QuadranteH() / 3.333333, 1e-12);
        EXPECT_EQ(app.mdiForm1.cmdRun.caption(), "Run");  // the load ran to its end
    }
}

// What a started program shows: every input of the main window and the sheet.
struct Started {
    std::vector<std::string> inputs;
    double height, width, shiftX, shiftY;
    bool operator==(const Started&) const = default;
};

Started Start(ScriptedPlatform& platform) {
    Application app(platform);
    Main(app);
    EXPECT_TRUE(app.mdiForm1.visible());
    EXPECT_TRUE(app.frmIX.visible());
    const daZoza& plot = app.frmIX.daZoza1;
    return {DocumentState(app.mdiForm1), plot.QuadranteH(), plot.QuadranteL(), plot.ShiftX(),
            plot.ShiftY()};
}

// The shipped defaults file with every value replaced.
std::string EveryValue(const std::string& value) {
    const std::string file =
        ReadFileBytes(std::string(MERIVANE_FIXTURES_DIR) + "/merivane_default.dat").value_or("");
    std::string changed;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t comma = file.find(',', at);
        const std::size_t end = file.find("\r\n", at) + 2;
        changed += file.substr(at, comma + 1 - at) + '"' + value + "\"\r\n";
        at = end;
    }
    return changed;
}

// A defaults key that cannot be read keeps its control's design value, and
// every step of the start-up still runs.
TEST(StartupWithBadDefaults, KeysThatCannotBeReadKeepTheDesignValues) {
    ScriptedPlatform designPlatform;
    const Started design = Start(designPlatform);
    const std::string hugeNumber = "1" + std::string(400, '0');
    struct Case {
        const char* what;
        std::string file;  // empty: no defaults file
    };
    const Case cases[] = {
        {"no file", ""},
        {"every value 400 digits", EveryValue(hugeNumber)},
        {"every value -400 digits", EveryValue("-" + hugeNumber)},
        {"the latitude 400 digits", "\"LAT\",\"" + hugeNumber + "\"\r\n"},
        {"every value empty", EveryValue("")},
        {"keys in other case", "\"lat\",\"-10\"\r\n\"inc\",\"0\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        if (!c.file.empty()) {
            platform.writeFile("Merivane.dat", c.file);
        }
        EXPECT_EQ(Start(platform), design);
    }
}

// Values that are no numbers follow their keys' rules: a text box takes the
// text as it stands, a check box loaded by its leading number is unticked,
// one loaded as a whole number keeps its state; the program starts.
TEST(StartupWithBadDefaults, ValuesThatAreNoNumbersFollowTheirKeysRules) {
    ScriptedPlatform platform;
    platform.writeFile("Merivane.dat", EveryValue("abc"));
    Application app(platform);
    Main(app);
    const MDIForm1& f = app.mdiForm1;
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.txtLAT.text(), "abc");
    EXPECT_EQ(f.TxtStilo.text(), "abc");
    EXPECT_EQ(f.ck_Sustilare.value(), CheckBox::kUnticked);
    EXPECT_EQ(f.CkQibla.value(), CheckBox::kTicked);  // QIBLA: a whole number or nothing
    EXPECT_EQ(f.ckRomani.value(), CheckBox::kUnticked);
    EXPECT_NEAR(app.frmIX.daZoza1.QuadranteH(), 2.819665, 5e-7);  // latitude 0: northern
}

// The user types a latitude of 310 digits (the key filter lets digits
// through) and stores it with "!": the next start skips it.
TEST(StartupWithBadDefaults, ALatitudeTypedTooLongAndSavedIsSkippedAtTheNextStart) {
    ScriptedPlatform platform;
    {
        Application app(platform);
        Main(app);
        app.mdiForm1.txtLAT.setText("");
        for (int i = 0; i < 310; ++i) {
            app.mdiForm1.txtLAT.typeKey(i == 0 ? '1' : '0');
        }
        ASSERT_EQ(app.mdiForm1.txtLAT.text().size(), 310u);
        app.mdiForm1.txtInc.setText("0");
        app.mdiForm1.cmdSave.click();
    }
    Application next(platform);
    Main(next);
    EXPECT_EQ(next.mdiForm1.txtLAT.text(), "45.74805");
    EXPECT_EQ(next.mdiForm1.txtInc.text(), "0");  // the other keys are applied
    EXPECT_TRUE(next.frmIX.visible());
}

}  // namespace
}  // namespace merivane
