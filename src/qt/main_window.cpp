#include "qt/main_window.h"

namespace merivane {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral(MERIVANE_TITLE));
    // A member: it is destroyed before the frame, so the frame never deletes it.
    setCentralWidget(&mdiArea_);
    resize(kDesignWidthPixels, kDesignHeightPixels);
}

}  // namespace merivane
