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
    void SetUp() override {
        Main(app);
        log.record(app);
        app.programFolder = "/opt/merivane/bin";
        SalvaQuadrante(app, "dial.mvd");
        dial = platform.pathOf("dial.mvd").string();
    }

    // A change that opening dial.mvd takes back.
    void changeLatitude() { f.txtLAT.setText("10"); }

    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    ServiceLog log;
    std::string dial;
};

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

TEST_F(DocumentMenuTest, SavingWritesTheChosenFileAndLeavesTheCaption) {
    platform.writeFile("mine.mvd", "old");
    changeLatitude();
    platform.queueSaveFile(platform.pathOf("mine.mvd").string());
    f.mnuSalva.click();
    EXPECT_NE(platform.readFile("mine.mvd").find(">10</txtLAT>"), std::string::npos);
    EXPECT_TRUE(platform.msgBoxes().empty());  // no question before replacing
    EXPECT_EQ(app.frmIX.caption(), "");
}

TEST_F(DocumentMenuTest, OpeningDrawsTheDialAndNamesThePlotWindow) {
    changeLatitude();
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    EXPECT_EQ(f.txtLAT.text(), "45.74805");
    EXPECT_EQ(log.calls, Calls{"GraficaDiretta"});
    EXPECT_EQ(app.frmIX.caption(), "dial.mvd");
    EXPECT_TRUE(platform.msgBoxes().empty());  // nothing was open before
}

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

TEST_F(DocumentMenuTest, CancelChangesNothing) {
    platform.queueOpenFile(dial);
    f.mnuApri.click();
    changeLatitude();
    log.calls.clear();
    const std::vector<std::string> before = DocumentState(f);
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

}  // namespace
}  // namespace merivane
