#include "qt/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "qt/control_widgets_font.h"
#include "qt/hide_counter.h"
#include "qt/plot_canvas.h"
#include "qt/plot_picture.h"
#include "qt/report_text_view.h"
#include "runtime/print_buffer.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        auto owned = std::make_unique<QtPicture>();
        picture = owned.get();
        app.frmIX.daZoza1.setPicture(std::move(owned));
    }
    testing::ScriptedPlatform platform;
    Application app{platform};
    QtPicture* picture = nullptr;
};

TEST_F(MainWindowTest, StartsWithThePanelOnTheLeftAndThePlotWindowInTheMdiArea) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Merivane");
    ASSERT_EQ(window.mdiArea().subWindowList().size(), 1);
    EXPECT_TRUE(window.mdiArea().subWindowList()[0]->isVisible());
    EXPECT_EQ(window.mdiArea().geometry().left(), app.mdiForm1.Panel3D1.width() / 15);
    QWidget* lat = window.mainView().widgetFor(app.mdiForm1.txtLAT);
    ASSERT_NE(lat, nullptr);
    EXPECT_TRUE(lat->isVisibleTo(&window));
}

// The first run: the main window over the screen's free area, the plot
// window filling the area beside the input list, and the first "Esegui"
// on the defaults with the whole frame of the chosen lines in view.
TEST_F(MainWindowTest, OpensOnTheWholeScreenWithThePlotWindowBesideTheInputList) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    window.openOnScreen();
    Main(app);
    QCoreApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    EXPECT_GE(window.frameGeometry().height(), screen.height() - 2);
    EXPECT_GE(window.frameGeometry().width(), screen.width() - 2);
    const QRect area = window.mdiArea().viewport()->rect();
    const QRect plot = window.plotWindow().subWindow()->geometry();
    EXPECT_TRUE(area.contains(plot));
    EXPECT_GE(plot.width(), area.width() - 2);
    EXPECT_GE(plot.height(), area.height() - 2);

    app.mdiForm1.cmdRun.userClick();
    QCoreApplication::processEvents();
    const daZoza& zoza = app.frmIX.daZoza1;
    const QWidget& canvas = *window.plotWindow().view().widgetFor(zoza.picPlot);
    const QWidget& view = *canvas.parentWidget();
    for (const double x : {-0.5, 0.6}) {
        for (const double y : {0.4, -0.8}) {  // metres, upwards
            SCOPED_TRACE(::testing::Message() << "corner " << x << ", " << y);
            const QPoint corner(static_cast<int>((x + zoza.ShiftX()) * zoza.FattoreScala() / 15),
                                static_cast<int>((-y + zoza.ShiftY()) * zoza.FattoreScala() / 15));
            const QPoint onView = canvas.mapTo(&view, corner);
            const QWidget& bar = *window.plotWindow().view().widgetFor(zoza.VScroll1);
            EXPECT_GE(onView.x(), 0);
            EXPECT_LE(onView.x(), bar.x());
            EXPECT_GE(onView.y(), bar.y());
            EXPECT_LE(onView.y(), bar.y() + bar.height());
        }
    }
}

// Closing the main window leaves the notice window open; closing that, the
// last window, ends the event loop (the program) instead of leaving it
// running with nothing on the screen.
TEST_F(MainWindowTest, TheLastWindowClosingEndsTheEventLoop) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    app.mdiForm1.mnuAvviso.click();
    QWidget* notice = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == "5) Avviso - Notice - Avis") {
            notice = widget;
        }
    }
    ASSERT_NE(notice, nullptr);

    bool noticeOpenAfterMain = false;
    QTimer::singleShot(0, &window, [&] {
        window.close();
        noticeOpenAfterMain = notice->isVisible() && app.form5.visible();
        QTimer::singleShot(0, &window, [&] { notice->close(); });
    });
    // Fails the test, rather than hanging it, when nothing ends the loop.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(noticeOpenAfterMain);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(app.form5.isLoaded());
}

// The plot window's close box hides it; the next command that draws shows
// it again where it was, with its drawing, sheet and origin.
TEST_F(MainWindowTest, ThePlotWindowClosedByTheUserComesBackAsItWas) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    app.mdiForm1.cmdRun.userClick();
    QCoreApplication::processEvents();
    QMdiSubWindow& plotWindow = *window.plotWindow().subWindow();
    daZoza& plot = app.frmIX.daZoza1;
    const QRect place = plotWindow.geometry();
    const double originX = plot.ShiftX(), originY = plot.ShiftY();  // metres
    const std::size_t lines = plot.lists().ListaLinee.size();

    EXPECT_TRUE(plotWindow.close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(plotWindow.isVisible());
    EXPECT_TRUE(app.frmIX.isLoaded());

    app.mdiForm1.CkUNI.userClick();
    app.mdiForm1.cmdRun.userClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(plotWindow.isVisible());
    EXPECT_EQ(plotWindow.geometry(), place);
    EXPECT_EQ(plot.ShiftX(), originX);
    EXPECT_EQ(plot.ShiftY(), originY);
    EXPECT_GT(plot.lists().ListaLinee.size(), lines);
}

// Turns the wheel over `target` by `notches` (negative: towards the user),
// sideways when `sideways`, with the modifiers given. The event goes where
// Qt takes a wheel event from the desktop: to the widget under the pointer,
// then up its parents while none accepts it (an event sent from code stops
// at its receiver).
void turnWheel(QWidget& target, int notches, bool sideways = false,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint delta = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
    for (QWidget* w = &target; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QPointF global = target.mapToGlobal(QPointF(target.width() / 2.0, 1.0));
        QWheelEvent wheel(w->mapFromGlobal(global), global, QPoint(), delta, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        wheel.ignore();
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted()) {
            return;
        }
    }
}

// The wheel over the input list (over one of its boxes) and over the plot
// picture scrolls them; sideways, or with Shift, the picture scrolls left
// and right.
TEST_F(MainWindowTest, TheWheelScrollsTheInputListAndThePlotPicture) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const int lines = QApplication::wheelScrollLines();

    MDIForm1& f = app.mdiForm1;
    QWidget& latitude = *window.mainView().widgetFor(f.txtLAT);
    turnWheel(latitude, -2);
    EXPECT_EQ(f.VScroll1.value(), 2 * lines * 270);
    EXPECT_EQ(f.PicScroll.top(), 690 - 2 * lines * 270);
    turnWheel(latitude, 5);  // back up, and no further than the top
    EXPECT_EQ(f.VScroll1.value(), 0);
    EXPECT_EQ(f.PicScroll.top(), 690);

    daZoza& plot = app.frmIX.daZoza1;
    QWidget& canvas = *window.plotWindow().view().widgetFor(plot.picPlot)->findChild<PlotCanvas*>();
    const int top = plot.VScroll1.value();
    const int left = plot.HScroll1.value();
    turnWheel(canvas, -1);
    EXPECT_EQ(plot.VScroll1.value(), top + lines * 300);
    EXPECT_EQ(plot.picPlot.top(), 400 - plot.VScroll1.value());
    turnWheel(canvas, -1, true);
    EXPECT_EQ(plot.HScroll1.value(), left + lines * 300);
    turnWheel(canvas, 1, false, Qt::ShiftModifier);
    EXPECT_EQ(plot.HScroll1.value(), left);
    EXPECT_EQ(plot.picPlot.left(), -left);
    EXPECT_EQ(plot.VScroll1.value(), top + lines * 300);
}

TEST_F(MainWindowTest, AReportWindowShowsWhatItsWriterPrints) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    app.form3.beginReport();
    app.form3.Print({"Ora", print::Zone, "x"});
    QCoreApplication::processEvents();
    bool shown = false;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* view = dynamic_cast<ReportTextView*>(widget);
        if (view != nullptr && view->toPlainText().startsWith("Ora")) {
            shown = view->isVisible();
        }
    }
    EXPECT_TRUE(shown);
}

// The part of the screen right of the input list, in global pixels.
QRect besideTheInputList(MainWindow& window, const MDIForm1& form) {
    const QWidget& panel = *window.mainView().widgetFor(form.Panel3D1);
    QRect room = window.screen()->availableGeometry();
    room.setLeft(panel.mapToGlobal(QPoint(panel.width(), 0)).x());
    return room;
}

// Every report window opens whole on the screen beside the input list, wide
// enough for its lines as far as that room allows from its place in the
// cascade (a longer line widens it), Form10 at the screen's centre unless
// that covers the input list.
TEST_F(MainWindowTest, EveryReportWindowOpensWholeBesideTheInputListAndWideEnoughForItsLines) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();
    const QRect room = besideTheInputList(window, app.mdiForm1);
    ReportWindow* reports[] = {&app.form1, &app.form2, &app.form3, &app.form4, &app.form6,
                               &app.form7, &app.form8, &app.form9, &app.form10};
    for (int columns : {60, 100, 400}) {
        for (ReportWindow* report : reports) {
            SCOPED_TRACE(::testing::Message() << report->name() << ", " << columns << " columns");
            report->beginReport();
            report->Print({std::string(columns - 1, '-') + "|"});
            QCoreApplication::processEvents();
            ReportTextView* view = nullptr;
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* text = dynamic_cast<ReportTextView*>(widget);
                if (text != nullptr && text->isVisible() && text->toPlainText().endsWith("|\n")) {
                    view = text;
                }
            }
            ASSERT_NE(view, nullptr);
            const QRect shown = view->window()->frameGeometry();
            EXPECT_TRUE(room.contains(shown));
            const double line = columns * QFontMetricsF(view->font()).horizontalAdvance('-');
            if (shown.right() < room.right()) {
                EXPECT_GE(view->viewport()->width(), line);
            }
            if (report == &app.form10) {
                const QPoint centred = screen.center() - shown.center();
                EXPECT_LE(std::abs(centred.y()), 2);
                EXPECT_TRUE(std::abs(centred.x()) <= 2 || shown.left() == room.left());
            }
            report->unload();
        }
    }
}

// Reports open over the plot area, one below and right of the other, so
// the main window's buttons stay in reach and no report hides another's
// title.
TEST_F(MainWindowTest, ReportWindowsOpenCascadedOverThePlotArea) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const QPoint plotArea = window.mdiArea().mapToGlobal(QPoint(0, 0));
    ReportWindow* reports[] = {&app.form3, &app.form1, &app.form8};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(reports[n]->name());
        // Small enough for the test's screen to hold the cascade.
        reports[n]->setClientSize(4500, 3000);
        reports[n]->beginReport();
        reports[n]->Print({"x"});
        QCoreApplication::processEvents();
        const QWidget* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* formView = dynamic_cast<FormView*>(widget);
            if (formView != nullptr && &formView->form() == reports[n]) {
                shown = widget;
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->frameGeometry().topLeft(),
                  plotArea + n * QPoint(WindowPlaces::kStep, WindowPlaces::kStep));
    }
}

// The top-level window that shows `form`; nullptr when there is none.
QWidget* windowOf(const Form& form) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* formView = dynamic_cast<FormView*>(widget);
        if (formView != nullptr && &formView->form() == &form) {
            return widget;
        }
    }
    return nullptr;
}

// Report windows as large as they are designed, on a screen smaller than
// they are (the test's screen is smaller than 1024 x 768): the second opens
// a step below and right of the first, not over it, each made smaller to
// keep to the room beside the input list, its title in sight.
TEST_F(MainWindowTest, LargeReportWindowsCascadeOnASmallScreen) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const QRect room = besideTheInputList(window, app.mdiForm1);
    ASSERT_LT(room.width(), 11895 / kTwipsPerPixel) << "the screen holds the reports whole";
    std::vector<QRect> shown;
    for (ReportWindow* report :
         std::initializer_list<ReportWindow*>{&app.form1, &app.form2, &app.form4}) {
        SCOPED_TRACE(report->name());
        report->beginReport();
        report->Print({"x"});
        QCoreApplication::processEvents();
        const QWidget* opened = windowOf(*report);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        shown.push_back(opened->frameGeometry());
        EXPECT_TRUE(room.contains(shown.back()));
    }
    for (std::size_t n = 1; n < shown.size(); ++n) {
        EXPECT_EQ(shown[n].topLeft(),
                  shown[n - 1].topLeft() + QPoint(WindowPlaces::kStep, WindowPlaces::kStep));
        EXPECT_EQ(shown[n].right(), room.right()) << "as wide as its room allows";
    }
}

// A report the user asks for comes to the front, shown, every time: asked
// for after the user closed it, while it is open behind the main window,
// and twice in a row; and its window is never hidden on the way (a hide and
// a show sent together can reach the window manager out of order and leave
// the window unmapped).
TEST_F(MainWindowTest, AReportWindowAskedForIsShownInFrontEveryTime) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    MDIForm1& f = app.mdiForm1;
    struct Case {
        const char* name;
        std::function<void()> ask;
        const ReportWindow& report;
    };
    const Case cases[] = {
        {"Dati (reloads empty)", [&] { f.cmdData.userClick(); }, app.form1},
        {"Italic hours (reloads empty)", [&] { f.OptIta.userClick(); }, app.form9},
        {"hour lines (prints below)", [&] { f.optHorae.userClick(); }, app.form2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        QCoreApplication::processEvents();
        QWidget* shown = windowOf(c.report);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), shown);

        shown->close();
        QCoreApplication::processEvents();
        ASSERT_TRUE(shown->isHidden());
        c.ask();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown->isVisible()) << "asked for after the user closed it";
        EXPECT_EQ(QApplication::activeWindow(), shown);

        HideCounter counter;
        shown->installEventFilter(&counter);
        window.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        c.ask();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown->isVisible()) << "asked for while behind the main window";
        EXPECT_EQ(QApplication::activeWindow(), shown);

        c.ask();
        c.ask();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown->isVisible()) << "asked for twice in a row";
        EXPECT_EQ(QApplication::activeWindow(), shown);
        EXPECT_EQ(counter.hides, 0);
        shown->removeEventFilter(&counter);
    }
}

// The plot window fits the area beside the input list at the start, its
// scroll bars on the screen, on a small, a middling and a large screen; and
// it stays so when the window manager gives the main window a smaller size
// after the start (a title bar, a panel).
TEST_F(MainWindowTest, ThePlotWindowAndItsScrollBarsStartOnTheScreen) {
    const QRect screens[] = {QRect(0, 0, 1024, 600), QRect(0, 0, 1600, 1000),
                             QRect(0, 0, 1920, 1200)};
    for (const QRect& screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.width() << " x " << screen.height());
        testing::ScriptedPlatform screenPlatform;
        Application screenApp(screenPlatform);
        auto owned = std::make_unique<QtPicture>();
        QtPicture& screenPicture = *owned;
        screenApp.frmIX.daZoza1.setPicture(std::move(owned));
        MainWindow window(screenApp, screenPicture, {});
        window.openOnScreen(screen);
        Main(screenApp);
        QCoreApplication::processEvents();
        const daZoza& plot = screenApp.frmIX.daZoza1;
        const FormView& view = window.plotWindow().view();
        const auto onScreen = [&](const QRect& room) {
            const QWidget& sub = *window.plotWindow().subWindow();
            EXPECT_TRUE(sub.isVisible());
            EXPECT_TRUE(room.contains(QRect(sub.mapToGlobal(QPoint(0, 0)), sub.size())));
            for (const ScrollBar* bar : {&plot.VScroll1, &plot.HScroll1}) {
                const QWidget& shown = *view.widgetFor(*bar);
                EXPECT_TRUE(shown.isVisibleTo(&sub));
                EXPECT_TRUE(room.contains(QRect(shown.mapToGlobal(QPoint(0, 0)), shown.size())));
            }
        };
        onScreen(screen);
        const QRect area = window.mdiArea().viewport()->rect();
        const QRect sub = window.plotWindow().subWindow()->geometry();
        EXPECT_GE(sub.width(), area.width() - 2);
        EXPECT_GE(sub.height(), area.height() - 2);

        // The frame a window manager adds once the window is up.
        constexpr int kTitleBar = 30;
        window.setGeometry(window.geometry().adjusted(0, kTitleBar, 0, 0));
        QCoreApplication::processEvents();
        onScreen(screen.adjusted(0, kTitleBar, 0, 0));
    }
}

// The user chooses "1:n" in the plot window's scale box.
void chooseScale(daZoza& plot, const std::string& entry) {
    for (int i = 0; i < plot.cmbScala.listCount(); ++i) {
        if (plot.cmbScala.list(i) == entry) {
            plot.cmbScala.userSelect(i);
            return;
        }
    }
    ADD_FAILURE() << entry << " is not offered";
}

// A dial drawn at 1:5 and shown at 1:10: on the picture, which "Save"
// writes as the bitmap, the four lines of the Qibla block (the redraw writes
// every text in white) stand one text line apart, each in a band of its own
// no taller than a line.
TEST_F(MainWindowTest, TheBitmapsTextBlockKeepsItsLinesApartAfterAScaleChange) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    daZoza& plot = app.frmIX.daZoza1;
    plot.setQuadranteH(2);
    plot.setQuadranteL(2);
    chooseScale(plot, "1:5");
    app.mdiForm1.cmdRun.userClick();
    chooseScale(plot, "1:10");
    QCoreApplication::processEvents();

    const QImage& image = picture->image();
    const double line = picture->textHeight("Qibla") / kTwipsPerPixel;  // pixels
    // The block starts with an empty line at its anchor, 0.75 m below the
    // origin; its four lines follow, then an empty one.
    const int anchor = static_cast<int>((0.75 + plot.ShiftY()) * plot.FattoreScala() / 15);
    // The rows of the sheet's left strip, left of the frame, that hold text.
    const int strip = static_cast<int>((plot.ShiftX() - 0.5) * plot.FattoreScala() / 15);
    std::vector<int> rows;
    for (int y = anchor; y < anchor + 5.5 * line && y < image.height(); ++y) {
        for (int x = 0; x < strip && x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 128 && pixel.green() > 128 && pixel.blue() > 128) {
                rows.push_back(y);
                break;
            }
        }
    }
    // A line of the dial drawn across a text line paints over its glyphs in
    // one row; a row whose strip holds a coloured (neither black nor white)
    // pixel does not split the band it crosses.
    const auto crossedByALine = [&](int y) {
        for (int x = 0; x < strip && x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.saturation() > 128 && pixel.value() > 64) {
                return true;
            }
        }
        return false;
    };
    // Runs of rows: the lines' glyphs.
    std::vector<std::pair<int, int>> bands;  // first and last row
    for (const int y : rows) {
        const bool adjoins =
            !bands.empty() && (bands.back().second == y - 1 ||
                               (bands.back().second == y - 2 && crossedByALine(y - 1)));
        if (adjoins) {
            bands.back().second = y;
        } else {
            bands.emplace_back(y, y);
        }
    }
    ASSERT_EQ(bands.size(), 4u) << "the Qibla place and the two azimuths, a line each";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_LE(bands[i].second - bands[i].first + 1, line) << "band " << i;
        if (i > 0) {
            EXPECT_GE(bands[i].first - bands[i - 1].first, line - 1) << "band " << i;
        }
    }
}

TEST_F(MainWindowTest, WhatTheControlDrawsReachesTheScreenPicture) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    daZoza& plot = app.frmIX.daZoza1;
    plot.xLine(-0.1, 0, 0.1, 0, 0x0000FF, 1, true, "Line");
    const QImage& image = picture->image();
    ASSERT_FALSE(image.isNull());
    const int y = static_cast<int>(plot.ShiftY() * plot.FattoreScala() / 15);
    const int x = static_cast<int>(plot.ShiftX() * plot.FattoreScala() / 15);
    EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0));
}

// What of a widget's caption or text does not show; empty when all of it
// does. Measured with the style's own content rectangles, not with the view's
// font fitting.
std::string cutText(QWidget& widget) {
    const QFontMetricsF metrics(widget.font());
    const QStyle& style = *widget.style();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->wordWrap()) {
            return label->heightForWidth(label->width()) <= label->height()
                       ? ""
                       : "wrapped over too many lines";
        }
        return metrics.horizontalAdvance(label->text()) <= label->width() ? "" : "too wide";
    }
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect room = style.subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return metrics.horizontalAdvance(check->text()) <= room.width() ? "" : "too wide";
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        if (button->text().isEmpty()) {
            auto* wrapped = button->findChild<QLabel*>();
            if (wrapped == nullptr || wrapped->isHidden()) {
                return "no caption";
            }
            button->layout()->activate();
            return wrapped->heightForWidth(wrapped->width()) <= wrapped->height()
                       ? ""
                       : "wrapped over too many lines";
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = style.subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return metrics.horizontalAdvance(button->text()) <= room.width() ? "" : "too wide";
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit()) {
        return cutText(*combo->lineEdit());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        // A combo box's text field has no frame of its own.
        option.lineWidth =
            edit->hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = style.subElementRect(QStyle::SE_LineEditContents, &option, edit);
        constexpr int kLineEditMargins = 2 * 2;  // QLineEdit's own, beside the text
        return metrics.horizontalAdvance(edit->text()) <= room.width() - kLineEditMargins
                   ? ""
                   : "text scrolled";
    }
    return "";
}

// The program's layout font for the life of a test, then the previous one.
class LayoutFontScope {
public:
    LayoutFontScope() : previous_(QApplication::font()) { QApplication::setFont(layoutFont()); }
    ~LayoutFontScope() { QApplication::setFont(previous_); }
    LayoutFontScope(const LayoutFontScope&) = delete;
    LayoutFontScope& operator=(const LayoutFontScope&) = delete;
    bool installed() const {
        return QFontInfo(QApplication::font()).family() == layoutFont().family();
    }

private:
    QFont previous_;
};

// Whether the widget lies whole inside each of its parents up to `outer`:
// nothing of it is clipped away by a strip, a panel or the window's edge.
bool insideUpTo(const QWidget& widget, const QWidget& outer) {
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        const QRect place(widget.mapTo(parent, QPoint()), widget.size());
        if (!parent->rect().contains(place)) {
            return false;
        }
        if (parent == &outer) {
            return true;
        }
    }
    return false;
}

// The input panel in the program's font: every caption, label and start
// value shows whole, in a legible size, left of the scroll bar; for an
// inclined plane (the transform button) and a vertical one (the analytic
// drawing button in its place).
TEST_F(MainWindowTest, TheInputPanelShowsEveryCaptionWhole) {
    const LayoutFontScope font;
    if (!font.installed()) {
        GTEST_SKIP() << "the layout font is not installed";
    }
    {
        MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
        Main(app);
        window.show();
        MDIForm1& form = app.mdiForm1;
        const QWidget& scrollBar = *window.mainView().widgetFor(form.VScroll1);
        auto inPanel = [&form](const Control& c) {
            for (const Container* in = c.container(); in != nullptr; in = in->container()) {
                if (in == &form.Panel3D1) {
                    return true;
                }
            }
            return false;
        };
        for (const char* inclination : {"25.2", "0"}) {
            SCOPED_TRACE(inclination);
            form.txtInc.setText(inclination);
            EXPECT_NE(form.cmdTrasforma.visible(), form.cmdEqui.visible());
            int checked = 0;
            for (Control* c : form.controls()) {
                // The inert controls lie below the panel; the report choices
                // show only their marks.
                const bool inert =
                    c->container() == &form.Panel3D1 && c->top() >= form.Panel3D1.height();
                if (!inPanel(*c) || !c->visible() || inert ||
                    c->kind() == ControlKind::OptionButton) {
                    continue;
                }
                SCOPED_TRACE(c->name());
                QWidget& widget = *window.mainView().widgetFor(*c);
                EXPECT_EQ(cutText(widget), "");
                // The buttons at the strips' right ends included.
                if (c->container() != &form.PicScroll && c->kind() != ControlKind::PictureBox) {
                    EXPECT_TRUE(insideUpTo(widget, *window.mainView().widgetFor(form.Panel3D1)));
                }
                EXPECT_GE(widget.font().pointSizeF(), kSmallestFittedPointSize);
                if (auto* label = qobject_cast<QLabel*>(&widget)) {
                    EXPECT_EQ(label->text().toStdString(), c->caption()) << "elided";
                }
                if (c->container() == &form.PicScroll) {
                    const QPoint rightEnd(widget.width(), 0);
                    EXPECT_LE(widget.mapTo(scrollBar.parentWidget(), rightEnd).x(), scrollBar.x());
                }
                ++checked;
            }
            EXPECT_GT(checked, 90);
        }
    }
}

// The plot window in the program's font, in each language: its header bar
// whole, "1:100" whole in the scale box, its panels' texts whole and the
// sheet-size panel's labels beside their boxes, not under them.
TEST_F(MainWindowTest, ThePlotWindowShowsItsHeaderBarAndPanelsWholeInEachLanguage) {
    const LayoutFontScope font;
    if (!font.installed()) {
        GTEST_SKIP() << "the layout font is not installed";
    }
    for (const char* dictionary : {"", "DBFranceseC2008.txt", "DBIngleseC2008.txt"}) {
        SCOPED_TRACE(*dictionary == 0 ? "Italian" : dictionary);
        testing::ScriptedPlatform languagePlatform;
        if (*dictionary != 0) {
            const std::optional<std::string> shipped =
                ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + dictionary);
            ASSERT_TRUE(shipped);
            languagePlatform.writeFile("DBC2008.txt", *shipped);
        }
        Application languageApp(languagePlatform);
        auto owned = std::make_unique<QtPicture>();
        QtPicture& languagePicture = *owned;
        languageApp.frmIX.daZoza1.setPicture(std::move(owned));
        MainWindow window(languageApp, languagePicture, {});
        Main(languageApp);
        window.show();
        QCoreApplication::processEvents();
        daZoza& plot = languageApp.frmIX.daZoza1;
        FormView& view = window.plotWindow().view();
        plot.setQuadranteH(12);
        ASSERT_EQ(plot.cmbScala.text(), "1:100");
        plot.cmdDim_Click();
        plot.cmdAssi_Click();
        plot.picPrint.setVisible(true);
        QCoreApplication::processEvents();
        for (const Container* strip :
             {static_cast<Container*>(&plot.picHead), static_cast<Container*>(&plot.picDimensioni),
              static_cast<Container*>(&plot.PicAssi), static_cast<Container*>(&plot.picPrint)}) {
            for (const Control* part : strip->children()) {
                SCOPED_TRACE(part->name() + " \"" + part->caption() + "\"");
                QWidget& widget = *view.widgetFor(*part);
                EXPECT_TRUE(insideUpTo(widget, view.clientArea()));
                EXPECT_EQ(cutText(widget), "");
                EXPECT_GE(widget.font().pointSizeF(), kSmallestFittedPointSize);
                // A caption too long even at the smallest size is shown cut
                // with an ellipsis, which then fits ("Éch…").
                if (auto* label = qobject_cast<QLabel*>(&widget)) {
                    EXPECT_EQ(label->text().toStdString(), part->caption()) << "elided";
                }
            }
        }
        for (const auto& [label, box] :
             {std::pair{&plot.lblAltezza, &plot.txtQH}, std::pair{&plot.lblLarghezza, &plot.txtQL},
              std::pair{&plot.lblX, &plot.txtX}, std::pair{&plot.LblY, &plot.txtY}}) {
            SCOPED_TRACE(label->name());
            const auto& shown = static_cast<const QLabel&>(*view.widgetFor(*label));
            const double textEnd =
                shown.x() + QFontMetricsF(shown.font()).horizontalAdvance(shown.text());
            EXPECT_LE(textEnd, view.widgetFor(*box)->x());
        }
    }
}

// On a screen 1000 pixels high, under a window manager's title bar, the
// whole input list shows without scrolling: "Load..", "Plot" and the last
// row included.
TEST_F(MainWindowTest, OnAScreen1000PixelsHighTheWholeInputListShows) {
    const LayoutFontScope font;
    if (!font.installed()) {
        GTEST_SKIP() << "the layout font is not installed";
    }
    constexpr int kTitleBar = 30;
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    window.openOnScreen(QRect(0, kTitleBar, 1600, 1000 - kTitleBar));
    Main(app);
    QCoreApplication::processEvents();
    MDIForm1& f = app.mdiForm1;
    ASSERT_EQ(f.VScroll1.value(), 0);
    const QWidget& panel = *window.mainView().widgetFor(f.Panel3D1);
    for (const Control* last : std::initializer_list<const Control*>{&f.cmdStati, &f.cmbStati,
                                                                     &f.cmdPlot, &f.txtSUBSTYLE}) {
        SCOPED_TRACE(last->name());
        const QWidget& shown = *window.mainView().widgetFor(*last);
        EXPECT_LE(shown.mapTo(&panel, QPoint(0, shown.height())).y(), panel.height());
    }
}

// A number longer than its box (the horizon ordinate a run writes) can be
// read whole in the box's tool tip.
TEST_F(MainWindowTest, ATextLongerThanItsBoxShowsWholeInTheToolTip) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    app.mdiForm1.cmdRun.userClick();
    QCoreApplication::processEvents();
    const std::string ordinate = app.mdiForm1.txtOriz.text();
    ASSERT_GT(ordinate.size(), 12u);
    QWidget& box = *window.mainView().widgetFor(app.mdiForm1.txtOriz);
    EXPECT_EQ(box.toolTip().toStdString(), "y\n" + ordinate);
    EXPECT_EQ(window.mainView().widgetFor(app.mdiForm1.txtDec)->toolTip(),
              "usa i gradi più decimali");
}

// "P" is a check box shown as a button: pressed, it runs its routine, which
// draws the optional sun position and releases the button again.
TEST_F(MainWindowTest, PIsAButtonThatItsRoutineReleases) {
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    auto* button = qobject_cast<QPushButton*>(window.mainView().widgetFor(app.mdiForm1.punto));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isCheckable());
    EXPECT_EQ(button->text(), "P");
    EXPECT_FALSE(button->isChecked());
    const std::size_t drawn = app.frmIX.daZoza1.lists().ListaOrdine.size();
    button->click();
    QCoreApplication::processEvents();
    EXPECT_GT(app.frmIX.daZoza1.lists().ListaOrdine.size(), drawn);
    EXPECT_EQ(app.mdiForm1.punto.value(), CheckBox::kUnticked);
    EXPECT_FALSE(button->isChecked());
}

// The About box opens centred on the main window, shows the program's
// picture in its picture box and the version from the program's data.
TEST_F(MainWindowTest, TheAboutBoxOpensCentredWithItsPictureAndVersion) {
    const LayoutFontScope font;
    if (!font.installed()) {
        GTEST_SKIP() << "the layout font is not installed";
    }
    platform.setProgramInfo(ProgramInfo{"Merivane", "Sundials", 1, 0, 0});
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const QRect screen = window.screen()->availableGeometry();

    // What the box shows while it is open (it is modal: read, then OK).
    struct Seen {
        QRect frame;
        bool picture = false;
        // The version, and whether any other text stands over the picture.
        QString version;
        bool textOverPicture = false;
    };
    const auto openAbout = [&] {
        std::optional<Seen> seen;
        QTimer::singleShot(0, &window, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = dynamic_cast<FormView*>(widget);
                if (box != nullptr && widget->isVisible() && &box->form() == &app.about) {
                    QWidget& pictureBox = *box->widgetFor(app.about.Picture1);
                    const auto* shown = pictureBox.findChild<QLabel*>();
                    seen =
                        Seen{widget->frameGeometry(), shown != nullptr && !shown->pixmap().isNull(),
                             static_cast<QLabel*>(box->widgetFor(app.about.lblVersion))->text()};
                    // The picture's frame lines stand 60 twips around it.
                    const QRect around = pictureBox.geometry().adjusted(-4, -4, 4, 4);
                    for (const auto* label : box->clientArea().findChildren<QLabel*>()) {
                        seen->textOverPicture |= label->isVisible() && !label->text().isEmpty() &&
                                                 label->parentWidget() == &box->clientArea() &&
                                                 label->geometry().intersects(around);
                    }
                }
            }
            app.about.cmdOK.userClick();
        });
        app.mdiForm1.M_about.userClick();
        return seen;
    };

    window.move(screen.topLeft() + QPoint(40, 30));
    const std::optional<Seen> centred = openAbout();
    ASSERT_TRUE(centred.has_value());
    EXPECT_LE((centred->frame.center() - window.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(centred->picture);
    EXPECT_EQ(centred->version, "Version 1.0.0");
    EXPECT_FALSE(centred->textOverPicture) << "a stray text over the picture";

    // A main window mostly off the screen's right edge: the box stays whole
    // on the screen.
    window.move(screen.right() - 100, screen.top() + 30);
    const std::optional<Seen> beside = openAbout();
    ASSERT_TRUE(beside.has_value());
    EXPECT_TRUE(screen.contains(beside->frame));
}

}  // namespace
}  // namespace merivane

namespace merivane {
namespace {

TEST(PlotWindowView, MaximisingThePlotWindowGivesTheControlTheWholeArea) {
    testing::ScriptedPlatform platform;
    auto owned = std::make_unique<QtPicture>();
    QtPicture* picture = owned.get();
    Application app(platform);
    app.frmIX.daZoza1.setPicture(std::move(owned));
    MainWindow window(app, *picture, {&app.frmDeclin, &app.frmInfoDec});
    Main(app);
    window.show();
    QCoreApplication::processEvents();
    const int before = app.frmIX.clientWidth();
    window.plotWindow().subWindow()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(app.frmIX.clientWidth(), before);
    EXPECT_EQ(app.frmIX.daZoza1.UserControl.width(), app.frmIX.clientWidth());
    EXPECT_EQ(app.frmIX.daZoza1.picHead.width(), app.frmIX.clientWidth());
}

}  // namespace
}  // namespace merivane
