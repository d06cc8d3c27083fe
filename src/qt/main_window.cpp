#include "qt/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/session.h"
#include "app/startup.h"
#include "qt/control_widgets.h"
#include "qt/plot_canvas.h"
#include "qt/plot_picture.h"
#include "qt/report_text_view.h"

namespace merivane {

QFont layoutFont() {
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

namespace {

// How long the start waits for the window system to put the main window on
// the screen, and how often it looks (milliseconds).
constexpr int kWindowSystemPatienceMs = 3000;
constexpr int kWindowSystemStepMs = 20;

// The program's picture, size x size pixels: a dial plate with its hour
// lines. Drawn on a 32-pixel grid, scaled.
QPixmap dialPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(250, 235, 190));
    painter.drawRect(QRectF(2.5, 2.5, 27, 27));
    const QPointF centre(16, 6);
    for (int hour = -5; hour <= 5; ++hour) {
        const double angle = hour * 0.28;  // radians from the noon line
        painter.setPen(QPen(hour == 0 ? Qt::red : Qt::darkGray, 1));
        painter.drawLine(centre, centre + QPointF(22 * std::sin(angle), 22 * std::cos(angle)));
    }
    return pixmap;
}

// The About box's picture box shows the program's picture.
void showDialPicture(QWidget& pictureBox) {
    auto* picture = new QLabel(&pictureBox);
    const QRect inside = pictureBox.contentsRect();
    picture->setGeometry(inside);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(dialPicture(std::min(inside.width(), inside.height())));
}

}  // namespace

MainWindow::MainWindow(Session& app, QtPicture& picture, const std::vector<Form*>& moreWindows)
    : app_(app), view_(app.mdiForm1), mdiArea_(&view_.clientArea()) {
    setWindowTitle(QString::fromStdString(app.mdiForm1.caption()));
    setCentralWidget(&view_);
    view_.clientArea().installEventFilter(this);
    mdiArea_.viewport()->installEventFilter(this);
    mdiArea_.setBackground(QColor(0x80, 0x80, 0x80));

    plotWindow_ = std::make_unique<FormWindow>(app.frmIX, &mdiArea_);
    plotWindow_->window().setWindowIcon(QIcon(dialPicture(32)));
    daZoza& plot = app.frmIX.daZoza1;
    if (QWidget* picPlot = plotWindow_->view().widgetFor(plot.picPlot)) {
        new PlotCanvas(
            picture, [&plot](double x, double y) { plot.userMouseDown(x, y); }, *picPlot);
    }

    // Report windows and the notice open over the plot area, off the input
    // list.
    if (const QWidget* inputList = view_.widgetFor(app.mdiForm1.Panel3D1)) {
        places_ = std::make_unique<WindowPlaces>(*inputList, mdiArea_);
    }
    ReportWindow* reports[] = {&app.form1, &app.form2, &app.form3, &app.form4, &app.form6,
                               &app.form7, &app.form8, &app.form9, &app.form10};
    for (ReportWindow* report : reports) {
        auto& window = otherWindows_.emplace_back(std::make_unique<FormWindow>(*report));
        window->setPlaces(places_.get());
        new ReportTextView(*report, window->view().clientArea());
    }
    otherWindows_.push_back(std::make_unique<FormWindow>(app.form5));
    otherWindows_.back()->setPlaces(places_.get());
    auto& about = otherWindows_.emplace_back(std::make_unique<FormWindow>(app.about));
    if (QWidget* picture = about->view().widgetFor(app.about.Picture1)) {
        showDialPicture(*picture);
    }
    for (Form* window : moreWindows) {
        otherWindows_.push_back(std::make_unique<FormWindow>(*window));
    }
    // A window placed at its owner's centre opens on this one.
    for (const auto& window : otherWindows_) {
        window->setOwner(this);
    }
    resize(kDesignWidthPixels, kDesignHeightPixels + view_.menuBar().sizeHint().height());
}

MainWindow::~MainWindow() {
    // The filters watch widgets that the members destroy after this body:
    // an event sent while they go must not reach a half-destroyed scroll area.
    mdiArea_.viewport()->removeEventFilter(this);
    view_.clientArea().removeEventFilter(this);
}

void MainWindow::openOnScreen() {
    if (const QScreen* shown = screen()) {
        // The window manager fits its frame when maximising; without one the
        // geometry alone fills the screen.
        setGeometry(shown->availableGeometry());
    }
    showMaximized();
    fitPlotWindowOnceShown();
}

void MainWindow::openOnScreen(const QRect& room) {
    setGeometry(room);
    show();
    // The frame, known now, goes inside the room too.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    setGeometry(room.marginsRemoved(frame));
    fitPlotWindowOnceShown();
}

void MainWindow::fitPlotWindowOnceShown() {
    // The window system's answer (the maximised size, the frames) arrives as
    // events, some time after the request: wait until the window is on the
    // screen, then let what came with it run.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() != nullptr && !windowHandle()->isExposed() &&
           waited.elapsed() < kWindowSystemPatienceMs) {
        QEventLoop pause;
        QTimer::singleShot(kWindowSystemStepMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    QCoreApplication::processEvents();
    // The sub-window's title bar and border around the plot window's view
    // (which has no menu bar), as shown: a sub-window takes its frame when it
    // is first shown, before any event runs.
    QMdiSubWindow& sub = *plotWindow_->subWindow();
    sub.show();
    const QSize frame = sub.size() - plotWindow_->view().size();
    sub.hide();
    const QSize fit = mdiArea_.viewport()->size() - frame;
    if (!fit.isEmpty()) {
        app_.frmIX.setClientSize(fit.width() * kTwipsPerPixel, fit.height() * kTwipsPerPixel);
    }
    sub.move(0, 0);
}

// The MDI area fills the client area right of the input panel.
void MainWindow::placeMdiArea() {
    const int panelWidth = twipsToPixels(app_.mdiForm1.Panel3D1.width());
    const QRect client = view_.clientArea().rect();
    mdiArea_.setGeometry(panelWidth, 0, std::max(0, client.width() - panelWidth), client.height());
}

void MainWindow::keepPlotWindowInArea() {
    // Sizes before the window is shown are the layout's passing steps.
    QMdiSubWindow* sub = plotWindow_ ? plotWindow_->subWindow() : nullptr;
    if (!isVisible() || sub == nullptr || sub->isMaximized() || sub->isMinimized()) {
        return;
    }
    const QRect area = mdiArea_.viewport()->rect();
    QRect place = sub->geometry();
    if (area.isEmpty() || area.contains(place)) {
        return;
    }
    place.moveLeft(std::max(place.left(), 0));
    place.moveTop(std::max(place.top(), 0));
    place.setRight(std::min(place.right(), area.right()));
    place.setBottom(std::min(place.bottom(), area.bottom()));
    sub->setGeometry(place);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_.clientArea() && event->type() == QEvent::Resize) {
        placeMdiArea();
    }
    if (watched == mdiArea_.viewport() && event->type() == QEvent::Resize) {
        keepPlotWindowInArea();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Closing the main window first closes the plot window, which may refuse
// while a document is open; nothing closes while page cells print.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!CloseMainWindow(app_)) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace merivane
