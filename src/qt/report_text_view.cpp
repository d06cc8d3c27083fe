#include "qt/report_text_view.h"

#include <QEvent>
#include <QFont>
#include <QScrollBar>

#include "app/report_window.h"

namespace merivane {

ReportTextView::ReportTextView(ReportWindow& report, QWidget& clientArea)
    : QPlainTextEdit(&clientArea), report_(report) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Liberation Mono"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
    setGeometry(clientArea.rect());
    clientArea.installEventFilter(this);
    subscription_ = report_.subscribeText([this] { follow(); });
    follow();
}

ReportTextView::~ReportTextView() {
    report_.unsubscribeText(subscription_);
}

// The writers print line by line: show the whole text, CR LF as line breaks,
// and keep the newest lines in sight.
void ReportTextView::follow() {
    QString text = QString::fromStdString(report_.text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text != toPlainText()) {
        setPlainText(text);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

bool ReportTextView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace merivane
