#pragma once
// The plot picture on the screen: paints the plot control's persistent image
// inside the widget that the form view made for picPlot, and hands mouse
// presses to the control in twips.

#include <QWidget>
#include <functional>

namespace merivane {

class QtPicture;

class PlotCanvas : public QWidget {
public:
    // picture: the image to show; onPress gets a press at (x, y) twips inside
    // the picture.
    PlotCanvas(QtPicture& picture, std::function<void(double, double)> onPress, QWidget& parent);
    ~PlotCanvas() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QtPicture& picture_;
    std::function<void(double, double)> onPress_;
};

}  // namespace merivane
