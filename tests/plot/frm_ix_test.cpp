// The plot window: layout and origin on resize, the question on closing an
// open document, re-creation of the control, and the bitmap button.

#include "plot/frm_ix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_picture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;

// Each test gets a fresh platform, picture and window. Members initialise in declaration order, so
// `picture` is set to nullptr before `window`'s initialiser calls makePicture and stores the real
// pointer there; declaring `picture` after `window` would reset it to nullptr.
class PlotWindow : public ::testing::Test {
protected:
    // Ownership of the recording picture passes to the window, and the fixture keeps only a raw
    // pointer to it for inspecting calls. That pointer stays usable while the window holds the
    // picture.
    std::unique_ptr<Picture> makePicture() {
        auto made = std::make_unique<RecordingPicture>();
        picture = made.get();
        return made;
    }

    ScriptedPlatform platform;
    RecordingPicture* picture = nullptr;
    frmIX window{platform, makePicture()};
    // Bound after `window` is built, so it refers to the window's own plot control.
    daZoza& zoza = window.daZoza1;
};

TEST_F(PlotWindow, ResizingFillsTheWindowAndResetsTheOrigin) {
    EXPECT_EQ(window.caption(), "");
    EXPECT_TRUE(window.mdiChild());
    window.show();
    EXPECT_EQ(zoza.UserControl.left(), 0);
    EXPECT_EQ(zoza.UserControl.top(), 0);
    EXPECT_EQ(zoza.UserControl.height(), 6075);
    // The window opens wide enough for the whole header bar: "Inverti Y",
    // the last of its parts, ends at 10370 twips.
    EXPECT_EQ(zoza.UserControl.width(), 10445);
    for (const Control* part : zoza.picHead.children()) {
        EXPECT_LE(part->left() + part->width(), zoza.picHead.width()) << part->name();
    }
    // Before any resize, the origin sits horizontally at half the sheet width.
    EXPECT_DOUBLE_EQ(zoza.ShiftX(), zoza.QuadranteL() / 2);

    zoza.setQuadranteH(2);
    zoza.setQuadranteL(1);
    zoza.setShiftX(0.1);
    // The resize recomputes both shifts and overwrites the 0.1 set above. ShiftX becomes half of
    // width 1, which is 0.5. ShiftY becomes height 2 / 3.3333333 = 0.600000006, the same division
    // checked after reload at the end of the next-but-one test.
    window.setClientSize(10000, 7000);
    EXPECT_EQ(zoza.ShiftX(), 0.5);
    EXPECT_DOUBLE_EQ(zoza.ShiftY(), 0.600000006);
    // Shift texts drop the leading zero and keep a blank where a minus sign would go.
    EXPECT_EQ(zoza.txtX.text(), " .5");
    EXPECT_EQ(zoza.txtY.text(), " .6");
    EXPECT_EQ(zoza.UserControl.width(), 10000);
    // The horizontal scroll bar stays at the bottom of the client area, 225 twips above its lower
    // edge.
    EXPECT_EQ(zoza.HScroll1.top(), 7000 - 225);
}

// An empty caption counts as no document open, so unload proceeds without a message box.
TEST_F(PlotWindow, ClosesWithoutAQuestionWhenNoDocumentIsOpen) {
    window.show();
    EXPECT_TRUE(window.unload());
    EXPECT_TRUE(platform.msgBoxes().empty());
}

// A non-empty caption makes unload ask a yes/no question. A "No" answer cancels the unload and
// keeps the window loaded. A later "Yes" lets it unload.
TEST_F(PlotWindow, AsksBeforeClosingAnOpenDocument) {
    window.show();
    window.setCaption("meridiana.mvd");
    platform.queueMsgBox(MsgResult::No);
    EXPECT_FALSE(window.unload());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_THAT(platform.msgBoxes(),
                ElementsAre(MsgBoxCall{"Attenzione! desideri chiudere il file meridiana.mvd?",
                                       MsgButtons::YesNo, MsgIcon::Question, ""}));

    platform.queueMsgBox(MsgResult::Yes);
    EXPECT_TRUE(window.unload());
    EXPECT_FALSE(window.isLoaded());
}

// The user's close hides the window and keeps what it holds; showing it
// again changes nothing. Only an unload (the main window closing) discards
// the drawing and the sheet.
TEST_F(PlotWindow, ClosingHidesAndKeepsTheDrawingUnloadingDiscardsIt) {
    window.show();
    zoza.setQuadranteH(3);
    zoza.setScala(10);
    zoza.setShiftX(0.55);
    zoza.setShiftY(0.4);
    zoza.xLine(0, 0, 0.1, 0.1, 12);
    zoza.Dati("x", 0, 0);
    zoza.setFattoreInvX(-1);
    const DisplayLists drawn = zoza.lists();
    window.setCaption("meridiana.mvd");

    // userClose reports success and asks nothing, even though the caption names a document.
    ASSERT_TRUE(window.userClose());
    EXPECT_TRUE(platform.msgBoxes().empty());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.visible());
    window.show();
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(zoza.lists(), drawn);
    EXPECT_EQ(zoza.QuadranteH(), 3);
    EXPECT_EQ(zoza.Scala(), 10);
    EXPECT_EQ(zoza.ShiftX(), 0.55);
    EXPECT_EQ(zoza.ShiftY(), 0.4);
    EXPECT_EQ(zoza.FattoreInvX(), -1);
    EXPECT_EQ(window.caption(), "meridiana.mvd");

    // The caption is cleared first so that unload asks no question; no answer is queued.
    window.setCaption("");
    ASSERT_TRUE(window.unload());
    // After unload, the display lists are empty, inversion is back to 1, the sheet height equals
    // the page height, and the scale is 1. The last Clear call on the picture is made with 0.
    EXPECT_EQ(zoza.lists(), DisplayLists{});
    EXPECT_EQ(zoza.FattoreInvX(), 1);
    EXPECT_EQ(zoza.QuadranteH(), zoza.PaginaH());
    EXPECT_EQ(zoza.Scala(), 1);
    EXPECT_EQ(zoza.txtQH.text(), " .28");
    EXPECT_EQ(picture->callsOf<ClearCall>().back(), ClearCall{0});

    // Showing the window again places the origin vertically at QuadranteH / 3.3333333 of the reset
    // sheet.
    window.show();
    EXPECT_DOUBLE_EQ(zoza.ShiftY(), zoza.QuadranteH() / 3.3333333);
}

// The queued name is what the save dialog returns. The bitmap reaches the file through one
// replaceFile call. The dialog is offered "Image.bmp" with the bmp extension and filter.
TEST_F(PlotWindow, SavesThePictureAsABitmap) {
    platform.queueSaveFile("dial.bmp");
    zoza.cmdSave.userClick();
    EXPECT_EQ(platform.readFile("dial.bmp"), "BM recorded picture");
    EXPECT_THAT(platform.callsOf("replaceFile"), ElementsAre("replaceFile:dial.bmp"));
    ASSERT_EQ(platform.saveRequests().size(), 1u);
    const FileDialogRequest& request = platform.saveRequests()[0];
    EXPECT_EQ(request.fileName, "Image.bmp");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_EQ(request.filter, "*.bmp");
    EXPECT_TRUE(platform.msgBoxes().empty());
}

// A cancelled dialog (nullopt) and an empty name both leave the file system untouched and show no
// message.
TEST_F(PlotWindow, CancelOrAnEmptyNameSavesNothing) {
    platform.queueSaveFile(std::nullopt);
    platform.queueSaveFile("");
    zoza.cmdSave.userClick();
    zoza.cmdSave.userClick();
    EXPECT_TRUE(platform.callsOf("replaceFile").empty());
    EXPECT_TRUE(platform.msgBoxes().empty());
}

// A bitmap is replaced whole or not at all; a failure is reported once.
TEST(PlotWindowBitmap, ABitmapThatCannotBeWrittenKeepsTheOldFileAndIsReported) {
    // Two independent causes of failure: writes that fail on the platform, and a picture that
    // yields no bitmap.
    struct Case {
        const char* what;
        bool writesFail;
        std::optional<std::string> bitmap;
    };
    const Case cases[] = {
        {"a full disk", true, "BM new picture"},
        {"no image to save", false, std::nullopt},
    };
    // Each case builds its own platform and window so that message boxes do not carry over between
    // cases. The bitmap must be set on the picture before ownership moves into the window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        auto made = std::make_unique<RecordingPicture>();
        made->setBitmap(c.bitmap);
        frmIX window(platform, std::move(made));
        // The old file is written before failing writes are switched on; otherwise this setup
        // write would fail too.
        platform.writeFile("dial.bmp", "BM old picture");
        platform.setWritesFail(c.writesFail);
        platform.queueSaveFile("dial.bmp");
        window.daZoza1.cmdSave.userClick();

        // In both cases the old content survives, and exactly one exclamation message names the
        // file.
        EXPECT_EQ(platform.readFile("dial.bmp"), "BM old picture");
        EXPECT_THAT(platform.msgBoxes(),
                    ElementsAre(MsgBoxCall{"Impossibile scrivere il file dial.bmp", MsgButtons::Ok,
                                           MsgIcon::Exclamation, ""}));
    }
}

}  // namespace
}  // namespace merivane::testing
