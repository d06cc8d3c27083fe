/*
 * Makes the given language Qt's default locale and installs Qt's own translation for it, undoing
 * both when the object is destroyed.
 */
#include "qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace merivane {

QtTranslations::QtTranslations(const std::string& language) {
    // previousLocale_ was constructed before this body runs, so it holds the default locale
    // replaced here, which the destructor restores.
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator_.load(QStringLiteral("qtbase_") + QString::fromStdString(language), folder)) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

QtTranslations::~QtTranslations() {
    // Only a translator that was actually installed is removed.
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
    QLocale::setDefault(previousLocale_);
}

}  // namespace merivane
