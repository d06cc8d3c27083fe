/*
 * These tests drive the main window's Open and Save menu items against a scripted platform, which
 * queues the answers for file dialogs and message boxes and records each request. The fixture
 * starts the application, points its program folder at a fixed path and saves the start-up dial as
 * dial.mvd, so that opening that file later restores known values. Each test queues the answers it
 * needs, clicks a menu item, and then checks the dialog requests, the message boxes, the box
 * texts, the recorded service calls and the plot window's caption.
 */
#include "app/document_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/salvataggio.h"
#include "app/startup.h"
#include "application.h"
#include "document_state.h"
#include "recording_services.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::DocumentState;
using testing::ScriptedPlatform;
using testing::ServiceLog;
using Calls = std::vector<std::string>;

class DocumentMenuTest : public ::testing::Test {
protected:
    // SalvaQuadrante writes the start-up dial before any change. Opening dial.mvd later therefore
    // restores the start-up values, such as latitude 45.74805, and dial holds the full path that
    // the open dialog returns.
    void SetUp() override {
        Main(app);
        log.record(app);
        app.programFolder = "/opt/merivane/bin";
        SalvaQuadrante(app, "dial.mvd");
        dial = platform.pathOf("dial.mvd").string();
    }

    // A change that opening dial.mvd takes back.
    void changeLatitude() { f.txtLAT.setText("10"); }

    // The members are constructed in declaration order: platform before app, and app before f,
    // which refers to a member of app.
    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    ServiceLog log;
    std::string dial;
};

// A nullopt answer cancels each dialog. Only the recorded requests are checked here.
TEST_F(DocumentMenuTest, TheDialogsAskForDialDocumentsInTheProgramsFolder) {
    platform.queueSaveFile(std::nullopt);
    f.mnuSalva.click();
    platform.queueOpenFile(std::nullopt);
    f.mnuApri.click();
    for (const FileDialogRequest& r :
         {platform.saveRequests().at(0), platform.openRequests().at(0)}) {
        EXPECT_EQ(r.defaultExtension, "mvd");
        EXPECT_EQ(r.filter, "*.mvd");
        EXPECT_EQ(r.fileName, "*.mvd");
        EXPECT_EQ(r.initialFolder, "/opt/merivane/bin");
    }
}

TEST_F(DocumentMenuTest, TheBitmapIsSavedFromTheDocumentsFolder) {
    platform.queueSaveFile(std::nullopt);
    app.frmIX.daZoza1.cmdSave.userClick();
    const FileDialogRequest& bitmap = platform.saveRequests().at(0);
    EXPECT_EQ(bitmap.fileName, "Image.bmp");
    EXPECT_EQ(bitmap.initialFolder, "/opt/merivane/bin");
}

// The existing mine.mvd is replaced with no message box, and the saved text holds the changed
// latitude. Saving does not name the plot window.
TEST_F(DocumentMenuTest, SavingWritesTheChosenFileAndLeavesTheCaption) {
    platform.writeFile("mine.mvd", "old");
    changeLatitude();
    platform.queueSaveFile(platform.pathOf("mine.mvd").string());
    f.mnuSalva.click();
    EXPECT_NE(platform.readFile("mine.mvd").find(">10</txtLAT>"), std::string::npos);
    EXPECT_TRUE(platform.msgBoxes().empty());  // no question before replacing
    EXPECT_EQ(app.frmIX.caption(), "");
}

// Opening restores the latitude saved in SetUp, makes exactly one GraficaDiretta call, and names
// the plot window after the file.
TEST_F(DocumentMenuTest, OpeningDrawsTheDialAndNamesThePlotWindow) {
    changeLatitude();
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_EQ(log.calls, Calls{"GraficaDiretta"});
    EXPECT_EQ(app.frmIX.caption(), "dial.mvd");
    EXPECT_TRUE(platform.msgBoxes().empty());  // nothing was open before
}

// Once a document is open, a second Open asks to close it first. No skips the dialog and keeps the
// edits, while Yes goes on to the dialog and reloads the file.
TEST_F(DocumentMenuTest, WithADocumentOpenTheUserIsAskedFirst) {
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    log.calls.clear();

    changeLatitude();
    platform.queueMsgBox(MsgResult::No);
    f.mnuApri.click();
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    const testing::MsgBoxCall& question = platform.msgBoxes()[0];
    EXPECT_EQ(question.text, "Attenzione! Vuoi chiudere il file dial.mvd?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.title, "");
    EXPECT_EQ(platform.openRequests().size(), 1u);  // No: no dialog
    EXPECT_EQ(f.txtLAT.text(), "10");

    platform.queueMsgBox(MsgResult::Yes);
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_EQ(log.calls, Calls{"GraficaDiretta"});
}

// The cases are: Yes followed by a cancelled or empty open name, then a cancelled or empty save
// name. None of them changes the boxes, calls a service, renames the plot window or creates a
// file.
TEST_F(DocumentMenuTest, CancelChangesNothing) {
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    changeLatitude();
    log.calls.clear();
    const std::vector<std::string> before = DocumentState(f);
    // Counting the directory entries shows that a cancelled save writes no file.
    const auto filesBefore =
        std::distance(std::filesystem::directory_iterator(platform.workingFolder()), {});

    platform.queueMsgBox(MsgResult::Yes);
    platform.queueOpenFile(std::nullopt);
    f.mnuApri.click();
    platform.queueMsgBox(MsgResult::Yes);
    platform.queueOpenFile("");
    f.mnuApri.click();
    platform.queueSaveFile(std::nullopt);
    f.mnuSalva.click();
    platform.queueSaveFile("");
    f.mnuSalva.click();

    EXPECT_EQ(DocumentState(f), before);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(app.frmIX.caption(), "dial.mvd");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform.workingFolder()), {}),
              filesBefore);
}

// A document whose latitude or Qibla place names no place fills the boxes,
// so that the box the refusal names can be mended, and draws nothing: the
// plot window keeps the caption it had, so the caption and the drawing still
// tell the same dial, the last one drawn (a document's, or the dial typed
// when none was open). Its numerals and "P", ticked, place nothing on that
// drawing, and "P" is left unticked. A Qibla place that the dial never takes
// is no refusal: that document is drawn and named.
TEST(DocumentRefusedForItsPlace, KeepsTheCaptionOfTheDialStillDrawn) {
    const char* const latitudeRefused = "Latitudine non valida (da -90 a 90 gradi)";
    const char* const qiblaRefused = "Latitudine della Qibla non valida (da -90 a 90 gradi)";
    struct Document {
        const char* what;
        const char* latitude;
        const char* qiblaLatitude;
        bool universalWithQiblaCurve;
        bool universalWithoutQiblaCurve;
        const char* refusal;  // nullptr: drawn
    };
    const Document documents[] = {
        {"latitude 95", "95", "21.42527", false, false, latitudeRefused},
        {"latitude -1e999", "-1e999", "21.42527", false, false, latitudeRefused},
        {"Qibla at 95", "45", "95", false, false, qiblaRefused},
        {"Qibla at 1e300, its curve on a universal wall", "45", "1e300", true, false, qiblaRefused},
        {"Qibla at 95, a universal wall without its curve", "45", "95", false, true, nullptr},
    };
    for (const Document& document : documents) {
        // Each document is opened both over an open document and over a dial that was typed and
        // run.
        for (const bool documentOpen : {true, false}) {
            SCOPED_TRACE(std::string(document.what) +
                         (documentOpen ? ", over an open document" : ", over a typed dial"));
            ScriptedPlatform platform;
            Application app{platform};
            Main(app);
            MDIForm1& f = app.mdiForm1;
            SalvaQuadrante(app, "nord.mvd");

            // The universal box is ticked for both universal cases, and the Qibla curve only for
            // the first. Inclination 0 goes with them.
            f.CkUNI.setValue(document.universalWithQiblaCurve || document.universalWithoutQiblaCurve
                                 ? CheckBox::kTicked
                                 : CheckBox::kUnticked);
            f.txtInc.setText("0");
            f.CkQibla.setValue(document.universalWithQiblaCurve ? CheckBox::kTicked
                                                                : CheckBox::kUnticked);
            f.ckArabi.setValue(CheckBox::kTicked);
            f.ckRomani.setValue(CheckBox::kTicked);
            f.txtLAT.setText(document.latitude);
            f.txtQlat.setText(document.qiblaLatitude);
            SalvaQuadrante(app, "other.mvd");
            // "P" saved ticked, as a run of it that drew nothing leaves it.
            std::string other = platform.readFile("other.mvd");
            const std::size_t punto = other.find("> 0</punto>");
            ASSERT_NE(punto, std::string::npos);
            // The replacement has the same 11 characters as the text found, so only the saved
            // state of "P" changes.
            other.replace(punto, 11, "> 1</punto>");
            platform.writeFile("other.mvd", other);

            if (documentOpen) {
                platform.queueOpenFile(platform.pathOf("nord.mvd").string());
                f.mnuApri.click();
            } else {
                // The typed path drops the universal wall and the numerals, and it uses a valid
                // latitude and Qibla place, so this run draws and leaves the caption empty.
                f.CkUNI.setValue(CheckBox::kUnticked);
                f.txtLAT.setText("45");
                f.txtQlat.setText("21.42527");
                f.ckArabi.setValue(CheckBox::kUnticked);
                f.ckRomani.setValue(CheckBox::kUnticked);
                f.cmdRun.click();
            }
            // The caption and list sizes are kept for the comparison after the refused open.
            const std::string caption = app.frmIX.caption();
            ASSERT_EQ(caption, documentOpen ? "nord.mvd" : "");
            const DisplayLists& lists = app.frmIX.daZoza1.lists();
            const std::size_t items = lists.ListaOrdine.size();
            const std::size_t texts = lists.ListaTesti.size();
            ASSERT_GT(items, 0u);
            // Earlier calls are forgotten, so only the message boxes from the next open are
            // counted.
            platform.forgetCalls();

            if (documentOpen) {
                // With a document open, the first message box is the close question, answered Yes.
                platform.queueMsgBox(MsgResult::Yes);
            }
            platform.queueOpenFile(platform.pathOf("other.mvd").string());
            f.mnuApri.click();

            EXPECT_EQ(f.txtLAT.text(), document.latitude);
            EXPECT_EQ(f.txtQlat.text(), document.qiblaLatitude);
            // "P" ends up unticked whether the document is refused or drawn.
            EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
            std::vector<std::string> told;
            for (const testing::MsgBoxCall& box : platform.msgBoxes()) {
                told.push_back(box.text);
            }
            if (documentOpen) {
                ASSERT_FALSE(told.empty());
                told.erase(told.begin());  // the question before closing nord.mvd
            }
            // A refusal shows exactly one message and leaves the caption and both display lists as
            // they were. A drawn document shows no message, is named, and adds items.
            if (document.refusal != nullptr) {
                EXPECT_EQ(told, std::vector<std::string>{document.refusal});
                EXPECT_EQ(app.frmIX.caption(), caption);
                EXPECT_EQ(lists.ListaOrdine.size(), items);
                EXPECT_EQ(lists.ListaTesti.size(), texts);
            } else {
                EXPECT_TRUE(told.empty());
                EXPECT_EQ(app.frmIX.caption(), "other.mvd");
                EXPECT_GT(lists.ListaOrdine.size(), items);
            }
        }
    }
}

}  // namespace
}  // namespace merivane
