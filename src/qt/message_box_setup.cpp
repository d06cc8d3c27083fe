/*
 * Maps the platform's message-box choices onto a QMessageBox and back. setUpMessageBox turns the
 * buttons into a Qt button set with its default and Escape buttons and the icon into Qt's, and
 * pads the box's grid with a spacer as wide as the title. After the box has run, messageBoxResult
 * reads the clicked button back through the same button set, so a box closed without a standard
 * button answers with that set's Escape button.
 */
#include "qt/message_box_setup.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace merivane {

namespace {

// Room a title bar takes besides the title: the window's icon and its
// buttons (pixels).
constexpr int kTitleBarButtons = 160;

// Exclamation becomes Qt's Warning icon; None, or a value outside the cases, falls through to no
// icon.
QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The buttons shown, the one made default, and the one Escape stands for.
struct ButtonSet {
    QMessageBox::StandardButtons all;
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton escape;
};

ButtonSet buttonSet(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
        case MsgButtons::YesNo:
            return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        case MsgButtons::YesNoCancel:
            return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                    QMessageBox::Cancel};
        case MsgButtons::Ok:
            break;
    }
    // Ok, or a value outside the cases, gives a single OK that is default and Escape alike.
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

MsgResult toResult(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            // buttonSet offers only Ok, Yes, No and Cancel, so every other button reads as Ok.
            return MsgResult::Ok;
    }
}

}  // namespace

void setUpMessageBox(QMessageBox& box, const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title, const std::string& programTitle) {
    const ButtonSet set = buttonSet(buttons);
    box.setWindowTitle(QString::fromStdString(title.empty() ? programTitle : title));
    box.setText(QString::fromStdString(text));
    box.setIcon(toQtIcon(icon));
    box.setStandardButtons(set.all);
    box.setDefaultButton(set.first);
    box.setEscapeButton(set.escape);
    // A short text would make the box too narrow for its title bar: it is
    // at least as wide as the whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // A title 200 pixels wide gives a spacer of 360; it fills a new last row across every
        // column, so the box cannot be laid out narrower.
        const int titleWidth =
            QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

MsgResult messageBoxResult(const QMessageBox& box, MsgButtons buttons) {
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton button =
        clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    // NoButton covers both no clicked button and a clicked button that is not a standard one.
    if (button == QMessageBox::NoButton) {
        return toResult(buttonSet(buttons).escape);
    }
    return toResult(button);
}

}  // namespace merivane
