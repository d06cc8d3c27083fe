#pragma once
// The text of a report window: read-only, scrollable, in a fixed-pitch font
// so that the 14-column print zones line up. It fills the client area of the
// window's form view and follows the report as the writers print into it.

#include <QPlainTextEdit>

namespace merivane {

class ReportWindow;

class ReportTextView : public QPlainTextEdit {
public:
    ReportTextView(ReportWindow& report, QWidget& clientArea);
    ~ReportTextView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    ReportWindow& report_;
    int subscription_ = 0;
};

}  // namespace merivane
