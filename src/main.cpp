// Starts the program: the Qt application, the platform services and the main
// window. The working folder is the folder the program was started in.

#include <QApplication>

#include "qt/main_window.h"
#include "qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    merivane::QtPlatform platform;
    QApplication::setApplicationName(QString::fromStdString(platform.programInfo().title));

    merivane::MainWindow window;
    platform.setDialogParent(&window);
    window.show();
    return QApplication::exec();
}
