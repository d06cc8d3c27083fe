#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// language of the interface, from the translations Qt ships, and the
// interface's locale as the default one (the dates and sizes of the file
// dialogs). Installed for the life of the object.

#include <QLocale>
#include <QTranslator>
#include <string>

namespace merivane {

class QtTranslations {
public:
    // language: a code such as "it", "fr" or "en" (Dizionario::Lingua).
    explicit QtTranslations(const std::string& language);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // False when Qt ships no translation for the language (Qt's English
    // texts stay).
    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
    QLocale previousLocale_;
};

}  // namespace merivane
