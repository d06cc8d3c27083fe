#pragma once
// The program's main window: a frame titled with the program's name whose
// client area is the multiple-document area the other windows live in.

#include <QMainWindow>
#include <QMdiArea>

namespace merivane {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The client area at design size: 14010 x 10710 twips, at 15 twips a pixel.
    static constexpr int kDesignWidthPixels = 14010 / 15;
    static constexpr int kDesignHeightPixels = 10710 / 15;

    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea& mdiArea() { return mdiArea_; }

private:
    QMdiArea mdiArea_;
};

}  // namespace merivane
