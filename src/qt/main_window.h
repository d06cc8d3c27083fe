#pragma once
// The program's main window: the view of MDIForm1 (its menus and its input
// panel on the left) with the multiple-document area beside the panel, where
// the plot window lives; the report windows, the notice window, the About
// box and the declination board with its instructions are top-level windows
// that follow their forms.

#include <QFont>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>
#include <vector>

#include "qt/form_view.h"
#include "qt/form_view_window.h"
#include "qt/window_places.h"

namespace merivane {

class Session;
class QtPicture;

// The application font the windows are laid out for: an 8-point sans-serif
// font of Arial's metrics, which Liberation Sans has.
QFont layoutFont();

class MainWindow : public QMainWindow {
public:
    // The client area at design size: 14010 x 10710 twips, at 15 twips a pixel.
    static constexpr int kDesignWidthPixels = 14010 / 15;
    static constexpr int kDesignHeightPixels = 10710 / 15;

    // picture: the plot control's screen picture, which the plot window shows;
    // moreWindows: the windows the application adds to the session's (the
    // wall-declination board and its instructions), shown as top-level
    // windows the same way.
    MainWindow(Session& app, QtPicture& picture, const std::vector<Form*>& moreWindows);
    ~MainWindow() override;

    // Shows the window maximised over the screen's free area and, once the
    // window system has given it its size, gives the plot window, not yet
    // shown, the whole area beside the input list; Main then opens it there.
    void openOnScreen();
    // The same over `room` (global pixels), not maximised.
    void openOnScreen(const QRect& room);

    QMdiArea& mdiArea() { return mdiArea_; }
    FormView& mainView() { return view_; }
    FormWindow& plotWindow() { return *plotWindow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitPlotWindowOnceShown();
    void placeMdiArea();
    // The plot window stays inside the area: when the area shrinks (the
    // window manager framing the main window after the start) it shrinks
    // with it, so its scroll bars stay in view.
    void keepPlotWindowInArea();

    Session& app_;
    FormView view_;
    QMdiArea mdiArea_;
    std::unique_ptr<FormWindow> plotWindow_;
    std::unique_ptr<WindowPlaces> places_;
    std::vector<std::unique_ptr<FormWindow>> otherWindows_;
};

}  // namespace merivane
