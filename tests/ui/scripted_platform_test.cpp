// The test double of the platform: only what could hide a fault in the tests
// that use it.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/run_time_error.h"
#include "support/recording_surface.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// Each queue answers its own kind of dialog in order. calls() records the kind and title of every
// call, across all queues, in the order they were made.
TEST(ScriptedPlatformDialogs, AnswersFromTheQueuesInOrder) {
    ScriptedPlatform platform;
    platform.queueMsgBox(MsgResult::Yes);
    platform.queueMsgBox(MsgResult::Cancel);
    platform.queueInputBox("12");
    platform.queueInputBox(std::nullopt);
    platform.queueOpenFile("a.mvd");
    platform.queueSaveFile(std::nullopt);

    EXPECT_EQ(platform.msgBox("Salvare?", MsgButtons::YesNo, MsgIcon::Question, ""),
              MsgResult::Yes);
    EXPECT_EQ(platform.msgBox("Ancora?", MsgButtons::YesNoCancel, MsgIcon::None, "T"),
              MsgResult::Cancel);
    EXPECT_EQ(platform.inputBox("Scala", "", "1"), "12");
    EXPECT_EQ(platform.inputBox("Scala", "", "1"), std::nullopt);
    EXPECT_EQ(platform.openFileDialog({"Apri", "*.mvd", "mvd", "", ""}), "a.mvd");
    EXPECT_EQ(platform.saveFileDialog({"Salva", "*.mvd", "mvd", "", ""}), std::nullopt);
    // An Ok-only box needs no script.
    EXPECT_EQ(platform.msgBox("Fatto", MsgButtons::Ok, MsgIcon::None, ""), MsgResult::Ok);

    EXPECT_THAT(platform.calls(),
                ElementsAre("msgBox:Salvare?", "msgBox:Ancora?", "inputBox:Scala", "inputBox:Scala",
                            "openFile:Apri", "saveFile:Salva", "msgBox:Fatto"));
    // msgBoxes() keeps every argument of each box, so buttons, icon and title can be checked.
    EXPECT_EQ(platform.msgBoxes()[1],
              (MsgBoxCall{"Ancora?", MsgButtons::YesNoCancel, MsgIcon::None, "T"}));
}

// An unscripted question records a non-fatal failure and answers No, which replaces the Yes that
// answer started with.
TEST(ScriptedPlatformDialogs, AQuestionWithNoScriptedAnswerFailsTheTest) {
    ScriptedPlatform platform;
    MsgResult answer = MsgResult::Yes;
    EXPECT_NONFATAL_FAILURE(
        answer = platform.msgBox("Salvare?", MsgButtons::YesNo, MsgIcon::Question, ""),
        "nobody scripted");
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_NONFATAL_FAILURE(platform.inputBox("Scala", "", ""), "no scripted answer");
    EXPECT_NONFATAL_FAILURE(platform.openFileDialog({}), "no scripted answer");
    EXPECT_NONFATAL_FAILURE(platform.saveFileDialog({}), "no scripted answer");
}

// Ok is not one of the YesNo box's buttons, so the queued answer is rejected.
TEST(ScriptedPlatformDialogs, AnAnswerThatIsNotAButtonOfTheBoxFailsTheTest) {
    ScriptedPlatform platform;
    platform.queueMsgBox(MsgResult::Ok);
    EXPECT_NONFATAL_FAILURE(platform.msgBox("Salvare?", MsgButtons::YesNo, MsgIcon::None, ""),
                            "not a button");
}

// Left-over answers are reported when the platform is destroyed, so the platform's whole life sits
// inside the macro.
TEST(ScriptedPlatformDialogs, AnswersNeverAskedForFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPlatform platform;
            platform.queueOpenFile("a.mvd");
        },
        "never asked for");
}

// The platform switches the current folder to a fresh one. When it is destroyed it switches back
// and removes that folder.
TEST(ScriptedPlatformFiles, WorkInATemporaryCurrentFolderThatIsRemovedAfterwards) {
    const auto before = std::filesystem::current_path();
    std::filesystem::path folder;
    {
        ScriptedPlatform platform;
        folder = platform.workingFolder();
        EXPECT_EQ(std::filesystem::current_path(), folder);
        platform.writeFile("Merivane.dat", "x");
        EXPECT_TRUE(platform.fileExists("Merivane.dat"));
        EXPECT_TRUE(platform.copyFile("Merivane.dat", "copy.dat"));
        // The relative copy landed in the working folder, so the full path reads it back.
        EXPECT_EQ(platform.readFile(folder.string() + "/copy.dat"), "x");
        EXPECT_TRUE(platform.deleteFile("copy.dat"));
        EXPECT_FALSE(platform.deleteFile("copy.dat"));
        EXPECT_FALSE(platform.fileExists("copy.dat"));
        EXPECT_TRUE(platform.makeFolder(platform.homeFolder() + "/MVDXF"));
        // Making a folder that already exists returns false.
        EXPECT_FALSE(platform.makeFolder(platform.homeFolder() + "/MVDXF"));
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(ScriptedPlatformPrinter, KeepsPagesAndPositionsAndLogsTheDocumentSteps) {
    ScriptedPlatform platform;
    RecordingPrinter& printer = platform.recordingPrinter();
    EXPECT_EQ(printer.widthTwips(), 11906);
    EXPECT_EQ(printer.heightTwips(), 16838);
    EXPECT_EQ(printer.page(), 0);

    printer.printLine("a");
    printer.printLine("b");
    // Page 0 means no document is open, and the first line opens page 1. Each line moves Y down
    // 240, so two lines give 480.
    EXPECT_EQ(printer.page(), 1);
    EXPECT_EQ(printer.currentY(), 480);
    printer.newPage();
    printer.printLine("c");
    printer.endDoc();
    EXPECT_EQ(printer.page(), 0);
    printer.line(0, 0, 10, 10, 0xFF, 1, DrawStyle::Solid);
    printer.abortDoc();

    // printedLines(document, page): both lines land on page 1 of document 0, and "c" on page 2
    // after newPage.
    EXPECT_THAT(printer.printedLines(0, 1), ElementsAre("a", "b"));
    EXPECT_THAT(printer.printedLines(0, 2), ElementsAre("c"));
    EXPECT_EQ(printer.callsOf<PrintLineCall>()[1], (PrintLineCall{0, 240, "b"}));
    // After endDoc, the line opens document 1 at page 1, which is where the abort is recorded.
    EXPECT_EQ(printer.calls().back(), (PrinterCall{1, 1, AbortDocCall{}}));
    EXPECT_EQ(printer.endedDocuments(), 1);
    EXPECT_EQ(printer.abortedDocuments(), 1);
    // Only the document steps reach the platform's log, not the printed lines.
    EXPECT_THAT(platform.calls(),
                ElementsAre("printer:newPage", "printer:endDoc", "printer:abortDoc"));
}

TEST(ScriptedPlatformPrinter, FailsAtTheChosenCallOnceAndRecordsNothingForIt) {
    ScriptedPlatform platform;
    RecordingPrinter& printer = platform.recordingPrinter();
    // Only the second call fails. "b" is not recorded, and "c" after abortDoc is printed.
    printer.failAfter(1);
    printer.printLine("a");
    try {
        printer.printLine("b");
        ADD_FAILURE() << "the second call did not fail";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.kind(), RunTimeErrorKind::FileError);
    }
    printer.abortDoc();
    printer.printLine("c");
    EXPECT_THAT(printer.printedLines(), ElementsAre("a", "c"));
}

// Recorded calls are values of a variant, so a call can be compared as a whole or filtered by
// type.
TEST(RecordingSurface, RecordsCallsAsComparableValues) {
    RecordingSurface surface;
    surface.clear(0xFFFFFF);
    surface.line(1, 2, 3, 4, 0xFF, 2, DrawStyle::Dot);
    surface.text(5, 6, "12é", 0);
    EXPECT_EQ(surface.calls()[1], SurfaceCall(LineCall{1, 2, 3, 4, 0xFF, 2, DrawStyle::Dot}));
    EXPECT_THAT(surface.callsOf<TextCall>(), ElementsAre(TextCall{5, 6, "12é", 0}));
    EXPECT_EQ(surface.textWidth("12é"), 360);
}

}  // namespace
}  // namespace merivane::testing
