// Starts the program: the Qt application, the platform services, the
// application's state and the main window. The working folder is the folder the program was started
// in.

#include <QApplication>

#include "app/application.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    merivane::QtPlatform platform;
    QApplication::setApplicationName(QString::fromStdString(platform.programInfo().title));

    merivane::Application application(platform);

    merivane::MainWindow window;
    window.setWindowTitle(QString::fromStdString(application.mdiForm1.caption()));
    platform.setDialogParent(&window);
    window.show();
    return QApplication::exec();
}
