/*
 * Tests that setUpMessageBox gives a QMessageBox the buttons, default button, title, icon and
 * width that a MsgButtons, MsgIcon and title ask for, and that messageBoxResult turns what
 * happened to the box into a MsgResult. Each test builds its own box, runs setUpMessageBox first,
 * and then shows it, presses Escape or clicks a button, or leaves it untouched before reading the
 * result. No box is run with exec(), so the tests never wait for input.
 */
#include "qt/message_box_setup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

namespace merivane {
namespace {

// One row: the buttons asked for, the Qt standard buttons the box must then show, and the answer
// that Escape or a close without a button gives.
struct EscapeCase {
    MsgButtons buttons;
    QMessageBox::StandardButtons shown;
    MsgResult escape;
};

// The box is shown without exec(), so nothing waits for a user.
MsgResult pressEscape(QMessageBox& box, MsgButtons buttons) {
    box.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once, so the result can be read on the next line without an
    // event loop.
    QCoreApplication::sendEvent(&box, &escape);
    return messageBoxResult(box, buttons);
}

TEST(MessageBox, ButtonsAndWhatEscapeAnswers) {
    // With Ok alone, Escape answers Ok; with OkCancel it answers Cancel, and with YesNo, where
    // there is no Cancel, it answers No.
    const EscapeCase cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, MsgResult::Cancel},
        {MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         MsgResult::Cancel},
    };
    for (const EscapeCase& c : cases) {
        QMessageBox box;
        setUpMessageBox(box, "text", c.buttons, MsgIcon::None, "", "Merivane");
        EXPECT_EQ(box.standardButtons(), c.shown);
        // The case's buttons as an int name the failing row.
        EXPECT_EQ(pressEscape(box, c.buttons), c.escape) << static_cast<int>(c.buttons);
        // A box closed without a button answers the same.
        QMessageBox closed;
        setUpMessageBox(closed, "text", c.buttons, MsgIcon::None, "", "Merivane");
        // This box is never shown and no button was clicked, yet the answer must match the Escape
        // answer of the same row.
        EXPECT_EQ(messageBoxResult(closed, c.buttons), c.escape);
    }
}

TEST(MessageBox, FirstButtonIsTheDefault) {
    QMessageBox box;
    setUpMessageBox(box, "Salvare?", MsgButtons::YesNoCancel, MsgIcon::Question, "", "Merivane");
    ASSERT_NE(box.defaultButton(), nullptr);
    // Yes is the first of Yes, No, Cancel.
    EXPECT_EQ(box.standardButton(box.defaultButton()), QMessageBox::Yes);
}

TEST(MessageBox, ClickedButtonIsTheAnswer) {
    QMessageBox box;
    setUpMessageBox(box, "Salvare?", MsgButtons::YesNoCancel, MsgIcon::Question, "", "Merivane");
    box.show();
    // A click on a shown box, without exec(), is enough for messageBoxResult to see No.
    box.button(QMessageBox::No)->click();
    EXPECT_EQ(messageBoxResult(box, MsgButtons::YesNoCancel), MsgResult::No);
}

TEST(MessageBox, EmptyTitleShowsTheProgramTitle) {
    QMessageBox untitled;
    setUpMessageBox(untitled, "Nessuna area selezionata", MsgButtons::Ok, MsgIcon::None, "",
                    "Merivane");
    // An empty title falls back to the last argument.
    EXPECT_EQ(untitled.windowTitle(), "Merivane");
    EXPECT_EQ(untitled.text(), "Nessuna area selezionata");

    QMessageBox titled;
    setUpMessageBox(titled, "text", MsgButtons::Ok, MsgIcon::None, "Attenzione", "Merivane");
    EXPECT_EQ(titled.windowTitle(), "Attenzione");
}

TEST(MessageBox, Icons) {
    // The names differ in one row: Exclamation must become Qt's Warning icon.
    const std::pair<MsgIcon, QMessageBox::Icon> cases[] = {
        {MsgIcon::None, QMessageBox::NoIcon},
        {MsgIcon::Critical, QMessageBox::Critical},
        {MsgIcon::Question, QMessageBox::Question},
        {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Information, QMessageBox::Information},
    };
    for (const auto& [icon, qtIcon] : cases) {
        QMessageBox box;
        setUpMessageBox(box, "text", MsgButtons::Ok, icon, "", "Merivane");
        EXPECT_EQ(box.icon(), qtIcon) << static_cast<int>(icon);
    }
}

// A short text keeps its whole title in view: the box is wider than the
// title and a title bar's buttons.
TEST(MessageBox, IsWideEnoughForItsTitle) {
    for (const char* title : {"", "Utility board - Outils - Strumenti - Herramientas"}) {
        SCOPED_TRACE(title);
        QMessageBox box;
        setUpMessageBox(box, "OK?", MsgButtons::Ok, MsgIcon::None, title, "Merivane");
        box.show();
        // Pending show and layout events run here, so the width read below is the final one.
        QCoreApplication::processEvents();
        const int shown = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
        // For example, a title 300 pixels wide needs a box at least 450 pixels wide. An empty
        // title still needs 150 pixels.
        EXPECT_GE(box.width(), shown + 150);
    }
}

}  // namespace
}  // namespace merivane
