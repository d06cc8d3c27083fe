#include "qt/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>

#include "app/dizionario.h"
#include "app/sequential_file.h"
#include "qt/qt_printer.h"
#include "support/scripted_platform.h"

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

// The printer's dialog for naming a PDF is titled in the interface's
// language, as the program passes the dictionary's translation to it.
TEST(QtPrinter, ThePdfDialogsTitleSpeaksTheInterfacesLanguage) {
    struct Case {
        const char* dictionary;  // none: Italian
        const char* title;
    };
    const Case cases[] = {{nullptr, "Stampa in PDF"},
                          {"DBFranceseC2008.txt", "Imprimer en PDF"},
                          {"DBIngleseC2008.txt", "Print to PDF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dictionary == nullptr ? "Italian" : c.dictionary);
        testing::ScriptedPlatform platform;
        Dizionario dizionario;
        if (c.dictionary != nullptr) {
            const std::optional<std::string> shipped =
                ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + c.dictionary);
            ASSERT_TRUE(shipped);
            platform.writeFile("DBC2008.txt", *shipped);
        }
        dizionario.CaricaDizionario(Dizionario::kNomeAvvio);
        QtPrinter printer(platform, false);
        printer.translate = [&](const std::string& text) { return dizionario.Traduci(text); };
        platform.queueSaveFile(std::nullopt);
        EXPECT_THROW(printer.printLine("x"), PrintCancelled);
        ASSERT_EQ(platform.saveRequests().size(), 1u);
        EXPECT_EQ(platform.saveRequests()[0].title, c.title);
    }
}

}  // namespace
}  // namespace merivane
