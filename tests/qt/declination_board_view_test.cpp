// The wall-declination board and its instructions on the screen: modal
// dialogs of fixed size, the board at the centre of the screen, Tab in the
// board's order, a box's leave handler before the click that took the
// focus, and the instruction picture from the program's resources.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <set>
#include <vector>

#include "application.h"
#include "qt/form_view_window.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

// Members are built in declaration order, so the platform exists before the application, and the
// board reference and both windows are set up only after the application has built its forms.
class BoardViewTest : public ::testing::Test {
protected:
    testing::ScriptedPlatform platform;
    Application app{platform};
    frmDeclin& board = app.frmDeclin;
    FormWindow boardWindow{board};
    FormWindow infoWindow{app.frmInfoDec};

    template <typename W>
    W& widgetOf(FormWindow& window, const Control& control) {
        // widgetFor gives the widget the window's view made for the control; a missing widget or
        // one of another type fails the test with the control's name.
        auto* widget = qobject_cast<W*>(window.view().widgetFor(control));
        EXPECT_NE(widget, nullptr) << control.name();
        return *widget;
    }
};

// A user's click, sent as the window system sends it: the press moves the
// focus before the release clicks.
void ClickWith(QWidget& widget) {
    // With no position given, QTest presses and releases the left button at the widget's centre.
    QTest::mouseClick(&widget, Qt::LeftButton);
}

// The menu click enters the board's modal loop and does not return until the board closes, so
// every check on the open board runs inside that loop.
TEST_F(BoardViewTest, ConvertiShowsTheBoardModalFixedAndCentredUntilEsci) {
    bool checked = false;
    // A zero-delay timer fires as soon as an event loop runs, which here is the modal loop that
    // userClick starts.
    QTimer::singleShot(0, [&] {
        QWidget& window = boardWindow.window();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(window.windowTitle(), "Utility board - Outils - Strumenti - Herramientas");
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
        // The expected client size is each dimension divided by 15: 6915 / 15 = 461 and 6570 / 15
        // = 438 pixels.
        EXPECT_EQ(boardWindow.view().clientArea().size(), QSize(6915 / 15, 6570 / 15));
        const QPoint centre = window.screen()->availableGeometry().center();
        // The frame's centre may be off the screen's free-area centre by at most 40 pixels,
        // counting the x and y offsets together.
        EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 40);
        checked = true;
        ClickWith(widgetOf<QPushButton>(boardWindow, board.cmdExit));
    });
    // If the board never closes, this timer ends the loop with code 1 after five seconds, and the
    // check after userClick then finds it no longer active.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(5000);

    app.mdiForm1.mnuAusiliaria.userClick();
    EXPECT_TRUE(safety.isActive()) << "the modal loop did not end with Esci";
    EXPECT_TRUE(checked);
    // Closing with Esci unloads the form as well as hiding its window.
    EXPECT_FALSE(board.isLoaded());
    EXPECT_TRUE(boardWindow.window().isHidden());
}

TEST_F(BoardViewTest, LeavingABoxRunsBeforeTheClickThatTookTheFocus) {
    board.show();
    QApplication::setActiveWindow(&boardWindow.window());
    board.OptModoSess.userClick();
    auto& minutes = widgetOf<QLineEdit>(boardWindow, board.txtLatP);
    // Giving the box focus for a mouse reason makes it the form's active control, so the later
    // click is a real move of focus away from it.
    minutes.setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(board.activeControl(), &board.txtLatP);
    // Selecting everything first lets the insert replace the old minutes with "30".
    minutes.selectAll();
    minutes.insert("30");
    ASSERT_EQ(board.txtLatP.text(), "30");

    // The transfer sees the latitude converted from the new minutes.
    ClickWith(widgetOf<QPushButton>(boardWindow, board.cmdTrans));
    // The press moves the focus to cmdTrans and runs txtLatP's leave handler, which rewrites
    // txtLAT; only then does the release run the transfer, which copies that value into the main
    // form.
    EXPECT_EQ(board.activeControl(), &board.cmdTrans);
    EXPECT_EQ(board.txtLAT.text(), "45.51472");
    EXPECT_EQ(app.mdiForm1.txtLAT.text(), "45.51472");
}

TEST_F(BoardViewTest, TabFollowsTheBoardsOrder) {
    board.show();
    std::vector<QWidget*> ordered;
    std::set<QWidget*> stops;
    // Only controls whose tabIndex() tests true are tab stops; the rest are skipped during the
    // walk.
    for (Control* control : board.controls()) {
        if (control->tabIndex()) {
            stops.insert(boardWindow.view().widgetFor(*control));
        }
    }
    std::vector<QWidget*> expected;
    for (const Control* control : std::initializer_list<const Control*>{
             &board.txtLAT,     &board.txtLON,   &board.cmdTrans,  &board.cmdExit,
             &board.TxtFuso,    &board.cmdInfo,  &board.txtDay,    &board.txtMonth,
             &board.txtYear,    &board.txtAngle, &board.txtResult, &board.cmdCalcola,
             &board.txtHH,      &board.txtMM,    &board.txtSS,     &board.cmdSign_1,
             &board.cmdSign_0,  &board.txtLatG,  &board.txtLatP,   &board.txtLATS,
             &board.txtLonG,    &board.txtLonP,  &board.txtLonS,   &board.OptModoSess,
             &board.optModoDec, &board.ckDst}) {
        expected.push_back(boardWindow.view().widgetFor(*control));
    }
    // Starting at txtLAT, the walk follows Qt's focus chain and keeps only tab stops, ending when
    // the chain wraps back to the start or as many stops as expected have been gathered.
    QWidget* widget = expected.front();
    do {
        if (stops.contains(widget)) {
            ordered.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != expected.front() && ordered.size() < expected.size());
    // Comparing the whole vectors checks both the order and that no stop is missing or extra.
    EXPECT_EQ(ordered, expected);
}

TEST_F(BoardViewTest, TheInstructionsShowThePictureAndTheBarMovesIt) {
    app.frmInfoDec.show();
    QWidget& window = infoWindow.window();
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(infoWindow.view().clientArea().size(), QSize(676, 453));

    auto& picture = widgetOf<QLabel>(infoWindow, app.frmInfoDec.Image1);
    ASSERT_FALSE(picture.pixmap().isNull()) << "the picture is not among the resources";
    EXPECT_EQ(picture.pixmap().size(), QSize(640, 600));
    EXPECT_EQ(picture.geometry(), QRect(0, 0, 640, 600));
    const QImage image = picture.pixmap().toImage();
    std::set<QRgb> colours;
    // Every third pixel in each direction is sampled, and the alpha byte is masked off before the
    // colour is kept.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(colours, (std::set<QRgb>{0x000000, 0xFFFFFF})) << "black drawing on white";

    auto& bar = widgetOf<QScrollBar>(infoWindow, app.frmInfoDec.VScroll1);
    // The bar stands right of the 640-pixel-wide picture and takes the client area's full height
    // of 453.
    EXPECT_EQ(bar.geometry(), QRect(651, 0, 22, 453));
    // After one page step the value is 1500 and the picture moves up by lround(1000 / 15.0) = 67
    // pixels, so its top is at -67.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(app.frmInfoDec.VScroll1.value(), 1500);
    EXPECT_EQ(picture.y(), std::lround(-1000 / 15.0));
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(app.frmInfoDec.VScroll1.value(), 1501);
    // At the maximum the top is at lround(-8500 / 15.0), which is -567, while the picture keeps
    // its 640 by 600 size.
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(picture.geometry(), QRect(0, std::lround(-8500 / 15.0), 640, 600));
}

}  // namespace
}  // namespace merivane
