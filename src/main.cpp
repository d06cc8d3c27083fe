// Starts the program: the Qt application, the platform services, the
// application's state and its windows, then Main. The working folder is the
// folder the program was started in.

#include <QApplication>
#include <csignal>
#include <memory>
#include <string>

#include "app/data_files.h"
#include "app/services.h"
#include "app/startup.h"
#include "application.h"
#include "qt/main_window.h"
#include "qt/plot_picture.h"
#include "qt/qt_platform.h"
#include "qt/qt_translations.h"

int main(int argc, char* argv[]) {
    // A write past the file-size limit fails like a write to a full disk
    // (the save reports it and keeps the old file) instead of ending the
    // program with the user's unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qtApp(argc, argv);
    merivane::QtPlatform platform;
    QApplication::setApplicationName(QString::fromStdString(platform.programInfo().title));
    QApplication::setFont(merivane::layoutFont());

    // The shipped defaults, dictionaries and world outline lie beside the
    // executable; a new working folder gets its own copies, and one that an
    // earlier build filled gets this build's, before anything reads them.
    const std::string shippedFolder = QCoreApplication::applicationDirPath().toStdString();
    const merivane::DataFilesUpdate dataFiles = merivane::UpdateDataFiles(platform, shippedFolder);

    auto picture = std::make_unique<merivane::QtPicture>();
    merivane::QtPicture& screenPicture = *picture;
    merivane::Application app(platform);
    app.shippedDataFolder = shippedFolder;
    app.frmIX.daZoza1.setPicture(std::move(picture));

    merivane::MainWindow window(app, screenPicture, {&app.frmDeclin, &app.frmInfoDec});
    platform.setDialogParent(&window);
    window.openOnScreen();
    merivane::Main(app);
    // Main loaded the dictionary: Qt's own dialogs speak its language, and
    // so does the printer's.
    const merivane::QtTranslations qtTexts(app.dizionario.Lingua());
    platform.setTranslation(
        [&app](const std::string& text) { return app.dizionario.Traduci(text); });
    // A copy that failed, and the files kept as the user changed them, are
    // told once, in the language of the dictionary just loaded.
    merivane::ReportFailedDataCopies(platform, dataFiles, merivane::TranslatorOf(app));
    merivane::ReportKeptDataFiles(platform, dataFiles.kept, shippedFolder, app.dizionario);
    return QApplication::exec();
}
