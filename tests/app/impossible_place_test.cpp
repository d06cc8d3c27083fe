// A latitude beyond the poles names no place on the Earth, nor does a number
// beyond the range of a double: every command of the main window that reads
// its boxes refuses it with one message and runs, draws and keeps nothing; a
// pole itself is a place. Commands that take no place (loading the world
// outline, saving the defaults, opening the declination board) go on. The
// Qibla place is refused the same way by "Esegui", the one command that
// draws or writes it, with a message that names the Qibla box.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "application.h"
#include "recording_services.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

const char* const kRefusal = "Latitudine non valida (da -90 a 90 gradi)";
const char* const kQiblaRefusal = "Latitudine della Qibla non valida (da -90 a 90 gradi)";

struct Command {
    const char* name;
    std::function<void(Application&)> press;
    // The report choice the command selects, which a refusal leaves free.
    OptionButton MDIForm1::*choice = nullptr;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"Esegui", [](Application& a) { a.mdiForm1.cmdRun.click(); }},
        {"Grafica analitica", [](Application& a) { a.mdiForm1.cmdEqui.click(); }},
        {"Trasforma", [](Application& a) { a.mdiForm1.cmdTrasforma.click(); }},
        {"Dati", [](Application& a) { a.mdiForm1.cmdData.click(); }},
        {"Ore", [](Application& a) { a.mdiForm1.optHorae.setValue(true); }, &MDIForm1::optHorae},
        {"Intercetti", [](Application& a) { a.mdiForm1.OptInter.setValue(true); },
         &MDIForm1::OptInter},
        {"Linee diurne", [](Application& a) { a.mdiForm1.Option1.setValue(true); },
         &MDIForm1::Option1},
        {"Italiche", [](Application& a) { a.mdiForm1.OptIta.setValue(true); }, &MDIForm1::OptIta},
        {"Babilonesi", [](Application& a) { a.mdiForm1.OptBab.setValue(true); }, &MDIForm1::OptBab},
        {"Temporanee", [](Application& a) { a.mdiForm1.OptTEMP.setValue(true); },
         &MDIForm1::OptTEMP},
        {"P", [](Application& a) { a.mdiForm1.punto.setValue(CheckBox::kTicked); }},
        {"P with F",
         [](Application& a) {
             a.mdiForm1.ckFunzione.setValue(CheckBox::kTicked);
             a.mdiForm1.punto.setValue(CheckBox::kTicked);
         }},
        {"Roman numerals", [](Application& a) { a.mdiForm1.ckRomani.setValue(CheckBox::kTicked); }},
        {"Arabic numerals", [](Application& a) { a.mdiForm1.ckArabi.setValue(CheckBox::kTicked); }},
        {"Plot", [](Application& a) { a.mdiForm1.cmdPlot.click(); }},
    };
    return commands;
}

// A program with every routine recorded, the boxes at their start values
// but for a vertical wall at `latitude`.
struct Program {
    explicit Program(const std::string& latitude) {
        mdiForm1.txtInc.setText("0");
        log.record(app);
        mdiForm1.txtLAT.setText(latitude);
        platform.forgetCalls();
    }
    std::vector<std::string> refusals(const char* refusal = kRefusal) const {
        std::vector<std::string> texts;
        for (const MsgBoxCall& box : platform.msgBoxes()) {
            if (box.text == refusal) {
                texts.push_back(box.text);
            }
        }
        return texts;
    }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& mdiForm1 = app.mdiForm1;
    ServiceLog log;
};

TEST(ImpossiblePlace, EveryCommandRefusesALatitudeBeyondThePoles) {
    for (const char* latitude :
         {"95", "-90.0001", "1e300", "-1e300", "90.000000001", "1e999", "-1e999"}) {
        for (const Command& command : Commands()) {
            SCOPED_TRACE(std::string(command.name) + " at " + latitude);
            Program program(latitude);
            const daZoza& plot = program.app.frmIX.daZoza1;
            const double shiftX = plot.ShiftX();
            const double shiftY = plot.ShiftY();
            command.press(program.app);

            ASSERT_EQ(program.platform.msgBoxes().size(), 1u);
            const MsgBoxCall& told = program.platform.msgBoxes()[0];
            EXPECT_EQ(told.text, kRefusal);
            EXPECT_EQ(told.buttons, MsgButtons::Ok);
            EXPECT_EQ(told.title, "");
            EXPECT_TRUE(program.log.calls.empty()) << program.log.calls.front();
            // Nothing of the run lasts: no hemisphere, no snapshot, no origin.
            const DatiQuadrante& d = program.app.dati;
            EXPECT_EQ(d.SegnoEmisfero, 0);
            EXPECT_EQ(d.LatitudineDigitata, 0);
            EXPECT_EQ(d.LatitudineGradi, 0);
            EXPECT_EQ(d.DivisoreOrigineY, 0);
            EXPECT_EQ(plot.ShiftX(), shiftX);
            EXPECT_EQ(plot.ShiftY(), shiftY);
            EXPECT_EQ(program.mdiForm1.txtLAT.text(), latitude);
            // A refused report leaves its choice free: choosing it again,
            // once the latitude is mended, runs it.
            if (command.choice != nullptr) {
                EXPECT_FALSE((program.mdiForm1.*command.choice).value());
                program.mdiForm1.txtLAT.setText("45");
                command.press(program.app);
                EXPECT_FALSE(program.log.calls.empty());
            }
        }
    }
}

TEST(ImpossiblePlace, ThePolesAndTheirNeighboursArePlaces) {
    for (const char* latitude : {"90", "-90", "89.9999", "-89.9999", "90abc"}) {
        for (const Command& command : Commands()) {
            SCOPED_TRACE(std::string(command.name) + " at " + latitude);
            Program program(latitude);
            command.press(program.app);
            EXPECT_TRUE(program.refusals().empty());
            EXPECT_FALSE(program.log.calls.empty());
        }
    }
}

TEST(ImpossiblePlace, CommandsThatTakeNoPlaceGoOn) {
    const Command commands[] = {
        {"Load..", [](Application& a) { a.mdiForm1.cmdStati.click(); }},
        {"!", [](Application& a) { a.mdiForm1.cmdSave.click(); }},
        {"Converti", [](Application& a) { a.mdiForm1.mnuAusiliaria.click(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        Program program("95");
        command.press(program.app);
        EXPECT_TRUE(program.refusals().empty());
        EXPECT_EQ(program.log.calls.size(), 1u);
    }
}

// A report window's print menu prints the report again on the boxes as they
// stand: nothing is printed for a place that does not exist.
TEST(ImpossiblePlace, APrintMenuRefusesItToo) {
    for (const char* latitude : {"95", "-91", "45"}) {
        SCOPED_TRACE(latitude);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        app.mdiForm1.txtLAT.setText(latitude);
        platform.forgetCalls();
        app.form1.menuFond.click();
        const bool refused = std::string(latitude) != "45";
        EXPECT_EQ(platform.msgBoxes().size(), refused ? 1u : 0u);
        EXPECT_EQ(platform.callsOf("printer").empty(), refused);
    }
}

// The dials "Esegui" draws, each by the generator that takes it. The general
// generator writes the Qibla place and course on every dial, its curve or
// not; the universal one reads the place only to draw its Qibla curve.
struct Dial {
    const char* name;
    const char* latitude;
    const char* inclination;
    bool universal;  // "Meridiane Universali" ticked
    bool qiblaCurve;
    const char* generator;
};

const Dial kDials[] = {
    {"a northern wall", "45", "0", false, false, "GraficaDiretta"},
    {"a southern wall with its Qibla curve", "-33.9", "0", false, true, "GraficaDiretta"},
    {"a level plane with its Qibla curve", "45", "90", false, true, "GraficaDiretta"},
    {"a universal wall with its Qibla curve", "45", "0", true, true, "Piana_Esegui"},
    {"a southern wall with universal dials ticked", "-33.9", "0", true, false, "GraficaDiretta"},
};

// The program of Program's, the boxes set for the dial and the Qibla place.
void SetDial(Program& program, const Dial& dial, const char* qiblaLatitude) {
    MDIForm1& f = program.mdiForm1;
    f.CkUNI.setValue(dial.universal ? CheckBox::kTicked : CheckBox::kUnticked);
    f.txtInc.setText(dial.inclination);
    f.txtLAT.setText(dial.latitude);
    f.CkQibla.setValue(dial.qiblaCurve ? CheckBox::kTicked : CheckBox::kUnticked);
    f.txtQlat.setText(qiblaLatitude);
    program.platform.forgetCalls();
    program.log.calls.clear();
}

TEST(ImpossiblePlace, EseguiRefusesAQiblaPlaceThatIsNoPlace) {
    for (const char* qibla : {"95", "-95", "90.0001", "1e300", "1e999", "-1e999"}) {
        for (const Dial& dial : kDials) {
            SCOPED_TRACE(std::string(dial.name) + ", Qibla at " + qibla);
            Program program("45");
            SetDial(program, dial, qibla);
            program.mdiForm1.cmdRun.click();

            ASSERT_EQ(program.platform.msgBoxes().size(), 1u);
            const MsgBoxCall& told = program.platform.msgBoxes()[0];
            EXPECT_EQ(told.text, kQiblaRefusal);
            EXPECT_EQ(told.buttons, MsgButtons::Ok);
            EXPECT_TRUE(program.log.calls.empty()) << program.log.calls.front();
            // Refused before the hemisphere step: no southern notice, nothing kept.
            EXPECT_EQ(program.app.dati.SegnoEmisfero, 0);
            EXPECT_EQ(program.app.dati.LatitudineDigitata, 0);
            EXPECT_EQ(program.mdiForm1.txtQlat.text(), qibla);
        }
    }
}

TEST(ImpossiblePlace, TheQiblaPlaceIsRefusedOnlyWhereItIsTaken) {
    // The poles, the equator (an empty box reads 0) and Mecca are places.
    for (const char* qibla : {"90", "-90", "", "21.42527"}) {
        for (const Dial& dial : kDials) {
            SCOPED_TRACE(std::string(dial.name) + ", Qibla at " + qibla);
            Program program("45");
            SetDial(program, dial, qibla);
            program.mdiForm1.cmdRun.click();
            EXPECT_TRUE(program.refusals(kQiblaRefusal).empty());
            EXPECT_EQ(program.log.calls, std::vector<std::string>{dial.generator});
        }
    }
    // The universal wall without its Qibla curve never reads the box, nor do
    // the commands that draw or report no Qibla.
    for (const char* qibla : {"95", "-1e999"}) {
        SCOPED_TRACE(std::string("Qibla at ") + qibla);
        Program program("45");
        SetDial(program, {"", "45", "0", true, false, ""}, qibla);
        program.mdiForm1.cmdRun.click();
        EXPECT_TRUE(program.platform.msgBoxes().empty());
        EXPECT_EQ(program.log.calls, std::vector<std::string>{"Piana_Esegui"});
        for (const Command& command : Commands()) {
            if (std::string(command.name) == "Esegui") {
                continue;
            }
            SCOPED_TRACE(command.name);
            Program other("45");
            SetDial(other, kDials[0], qibla);
            command.press(other.app);
            EXPECT_TRUE(other.platform.msgBoxes().empty());
            EXPECT_FALSE(other.log.calls.empty());
        }
    }
}

// The dial of latitude 95, as the generators would draw it with their data
// block, is never drawn, nor a Qibla line toward a point folded over the
// pole with its place printed; the dial of the place meant is.
TEST(ImpossiblePlace, NothingIsDrawnForIt) {
    struct Case {
        TextBox MDIForm1::*box;
        const char* typed;
        const char* meant;
        const char* refusal;
    };
    const Case cases[] = {
        {&MDIForm1::txtLAT, "95", "59", kRefusal},
        {&MDIForm1::txtLAT, "-95", "-59", kRefusal},
        {&MDIForm1::txtLAT, "180", "18", kRefusal},
        {&MDIForm1::txtLAT, "1e999", "45", kRefusal},
        {&MDIForm1::txtQlat, "95", "59", kQiblaRefusal},
        {&MDIForm1::txtQlat, "-95", "-59", kQiblaRefusal},
        {&MDIForm1::txtQlat, "1e300", "21.42527", kQiblaRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        app.mdiForm1.CkQibla.setValue(CheckBox::kTicked);
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        const std::size_t items = lists.ListaOrdine.size();
        const std::size_t texts = lists.ListaTesti.size();
        (app.mdiForm1.*c.box).setText(c.typed);
        platform.forgetCalls();
        app.mdiForm1.cmdRun.click();
        EXPECT_EQ(lists.ListaOrdine.size(), items);
        EXPECT_EQ(lists.ListaTesti.size(), texts);
        ASSERT_EQ(platform.msgBoxes().size(), 1u);
        EXPECT_EQ(platform.msgBoxes()[0].text, c.refusal);

        (app.mdiForm1.*c.box).setText(c.meant);
        app.mdiForm1.cmdRun.click();
        EXPECT_GT(lists.ListaOrdine.size(), items);
        EXPECT_GT(lists.ListaTesti.size(), texts);
        bool qiblaPlaceWritten = false;
        for (const RecordTesto& text : lists.ListaTesti) {
            qiblaPlaceWritten = qiblaPlaceWritten || text.Testo.starts_with("latitudine  = ");
        }
        EXPECT_TRUE(qiblaPlaceWritten);
        // The southern notice alone follows, for a southern place.
        const bool southern = c.box == &MDIForm1::txtLAT && c.meant[0] == '-';
        EXPECT_EQ(platform.msgBoxes().size(), southern ? 2u : 1u);
    }
}

}  // namespace
}  // namespace merivane::testing
