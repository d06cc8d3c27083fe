#include "qt/main_window.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "app/application.h"
#include "app/startup.h"
#include "qt/plot_picture.h"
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
    MainWindow window(app, *picture);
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

TEST_F(MainWindowTest, WhatTheControlDrawsReachesTheScreenPicture) {
    MainWindow window(app, *picture);
    Main(app);
    daZoza& plot = app.frmIX.daZoza1;
    plot.xLine(-0.1, 0, 0.1, 0, 0x0000FF, 1, true, "Line");
    const QImage& image = picture->image();
    ASSERT_FALSE(image.isNull());
    const int y = static_cast<int>(plot.ShiftY() * plot.FattoreScala() / 15);
    const int x = static_cast<int>(plot.ShiftX() * plot.FattoreScala() / 15);
    EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0));
}

}  // namespace
}  // namespace merivane
