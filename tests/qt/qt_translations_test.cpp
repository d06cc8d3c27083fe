#include "qt/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace merivane {
namespace {

// The Yes button of a message box, as Qt names it at the time.
QString yesButtonText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

// Qt's own buttons follow the interface's language while the translations
// are installed, and go back to Qt's English after.
TEST(QtTranslations, MessageBoxButtonsSpeakTheInterfacesLanguage) {
    struct Case {
        const char* language;
        const char* yes;
        bool translated;  // Qt's English needs no translation
    };
    const Case cases[] = {{"it", "&Sì", true}, {"fr", "&Oui", true}, {"en", "&Yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        {
            const QtTranslations translations(c.language);
            EXPECT_EQ(translations.installed(), c.translated);
            EXPECT_EQ(yesButtonText(), QString::fromUtf8(c.yes));
        }
        EXPECT_EQ(yesButtonText(), "&Yes");
    }
    const QtTranslations unknown("xx");
    EXPECT_FALSE(unknown.installed());
    EXPECT_EQ(yesButtonText(), "&Yes");
}

}  // namespace
}  // namespace merivane
