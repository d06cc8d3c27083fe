/*
 * Sends each of Return, Enter and Escape as a key press straight to the Qt widget that a FormView
 * shows for the about form's OK button, and expects the form to unload each time, as a click on OK
 * would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/about_box.h"
#include "app/dizionario.h"
#include "qt/form_view.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

TEST(AboutBoxView, EnterAndEscapeOnTheFocusedButtonPressOk) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        testing::ScriptedPlatform platform;
        Dizionario dizionario;
        frmAbout about(dizionario, platform);
        about.show();
        FormView view(about);
        view.show();
        auto* ok = qobject_cast<QPushButton*>(view.widgetFor(about.cmdOK));
        ASSERT_NE(ok, nullptr);
        // Each key goes to the button's widget itself, with no modifier held.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ok, &press);
        EXPECT_FALSE(about.isLoaded());
    }
}

}  // namespace
}  // namespace merivane
