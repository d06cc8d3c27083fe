#include "qt/plot_canvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "qt/control_widgets.h"
#include "qt/plot_picture.h"

namespace merivane {

PlotCanvas::PlotCanvas(QtPicture& picture, std::function<void(double, double)> onPress,
                       QWidget& parent)
    : QWidget(&parent), picture_(picture), onPress_(std::move(onPress)) {
    setGeometry(parent.rect());
    lower();  // the status line and any child of picPlot stay above the drawing
    parent.installEventFilter(this);
    picture_.setOnChanged([this] { update(); });
}

PlotCanvas::~PlotCanvas() {
    picture_.setOnChanged(nullptr);
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.image());
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    if (onPress_) {
        const QPointF at = event->position();
        onPress_(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
    }
}

// The picture widget is moved and sized by the view as the control scrolls
// and rescales it: the canvas keeps filling it.
bool PlotCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace merivane
