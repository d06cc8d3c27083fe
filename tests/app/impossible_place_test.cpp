// A latitude beyond the poles names no place on the Earth: every command of
// the main window that reads its boxes refuses it with one message and
// runs, draws and keeps nothing; a pole itself is a place. Commands that
// take no place (loading the world outline, saving the defaults, opening the
// declination board) go on.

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
    std::vector<std::string> refusals() const {
        std::vector<std::string> texts;
        for (const MsgBoxCall& box : platform.msgBoxes()) {
            if (box.text == kRefusal) {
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
    for (const char* latitude : {"95", "-90.0001", "1e300", "-1e300", "90.000000001"}) {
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

// The dial of latitude 95, as the generators would draw it with their data
// block, is never drawn; the dial of the latitude meant is.
TEST(ImpossiblePlace, NothingIsDrawnForIt) {
    for (const char* latitude : {"95", "-95", "180"}) {
        SCOPED_TRACE(latitude);
        ScriptedPlatform platform;
        Application app{platform};
        Main(app);
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        const std::size_t items = lists.ListaOrdine.size();
        const std::size_t texts = lists.ListaTesti.size();
        app.mdiForm1.txtLAT.setText(latitude);
        platform.forgetCalls();
        app.mdiForm1.cmdRun.click();
        EXPECT_EQ(lists.ListaOrdine.size(), items);
        EXPECT_EQ(lists.ListaTesti.size(), texts);
        ASSERT_EQ(platform.msgBoxes().size(), 1u);
        EXPECT_EQ(platform.msgBoxes()[0].text, kRefusal);

        app.mdiForm1.txtLAT.setText("59");
        app.mdiForm1.cmdRun.click();
        EXPECT_GT(lists.ListaOrdine.size(), items);
        EXPECT_GT(lists.ListaTesti.size(), texts);
        EXPECT_EQ(platform.msgBoxes().size(), 1u);
    }
}

}  // namespace
}  // namespace merivane::testing
