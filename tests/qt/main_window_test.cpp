#include "qt/main_window.h"

#include <gtest/gtest.h>

namespace merivane {
namespace {

TEST(MainWindow, EmptyMdiFrameAtDesignSize) {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), "Merivane");
    EXPECT_EQ(window.centralWidget(), &window.mdiArea());
    EXPECT_TRUE(window.mdiArea().subWindowList().isEmpty());
    EXPECT_EQ(window.size(), QSize(934, 714));
}

}  // namespace
}  // namespace merivane
