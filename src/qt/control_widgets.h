#pragma once
// The Qt side of one control: a binding links a control model to the widget
// that shows it. It repaints the widget when the control tells its observers,
// touching only what changed, and hands the user's actions on the widget to
// the control's user API, so a click in Qt and a change made by code take the
// same path through the model.

#include <QFont>
#include <QKeyEvent>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ui/control.h"

namespace merivane {

// kTwipsPerPixel (ui/control.h): Qt's device-independent pixels keep that
// ratio on any screen, scaling pixels and fonts together.
int twipsToPixels(int twips);
// A place and size in twips as a pixel rectangle. Each edge is rounded on its
// own, so controls that touch in twips still touch on the screen.
QRect twipsRect(int left, int top, int width, int height);

// A caption as it reads on the screen: "&" marks the access key and "&&" is
// a literal ampersand.
QString withoutMnemonics(const QString& caption);

// The characters a key press types, in the codes the KeyPress event sees: 8
// for backspace, 13 for enter, else the code points of its printable text.
// Empty for keys that edit or move without typing (delete, arrows, shortcuts
// with Ctrl or Alt), which the widget handles itself.
std::vector<int> typedCharacters(const QKeyEvent& event);

class ControlBinding;

// What a binding needs from the view that holds it.
class ControlHost {
public:
    // The binding of another control of the form; nullptr for menu entries.
    virtual ControlBinding* bindingFor(const Control& control) const = 0;
    // The widget that holds the controls placed directly on the form.
    virtual QWidget& clientArea() = 0;

protected:
    ~ControlHost() = default;
};

class ControlBinding : public QObject {
public:
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;
    ~ControlBinding() override;

    Control& control() const { return control_; }
    QWidget& widget() const { return *widget_; }

    // Puts the widget in its container and starts following the model. The
    // view calls it once every binding of the form exists, in creation order,
    // so that widgets stack as their controls were created.
    void attach();
    // Brings the widget in line with the model.
    void refresh();
    // Takes the widget out of its Qt parent, so that bindings can be
    // destroyed in any order without a container deleting a contained widget.
    void detach();

    // Containers: the widget that contained widgets sit in, with the
    // container's (0, 0) at its corner.
    virtual QWidget* childParent() { return nullptr; }

protected:
    ControlBinding(Control& control, ControlHost& host, std::unique_ptr<QWidget> widget);

    ControlHost& host() const { return host_; }

    // The kind's own properties (text, value, alignment, ...).
    virtual void refreshKind() = 0;
    // The widget's place in its parent, in pixels.
    virtual QRect placement() const;
    // The text whose fit decides the font size; empty when only the font's
    // height has to fit (text boxes) or nothing is written (scroll bars).
    virtual QString fittedText() const { return {}; }
    // The size the text has to fit in: the widget's, by default.
    virtual QSize fittingSize() const;
    // Whether fittedText in font fits a widget of size. Kinds that show no
    // text return true, so the model's font is used as it is.
    virtual bool textFits(const QFont& font, QSize size) const;
    // The font chosen for the widget; fits is false when even the smallest
    // legible size does not fit.
    virtual void fontChosen(const QFont& font, bool fits);
    // The tool tip to show; the model's by default.
    virtual QString shownToolTip() const;
    // Whether the widget fills its background with the Window colour. Labels
    // and check boxes do only when the model gives a back colour; boxes that
    // paint their own (text boxes, buttons) take the colour as Base or Button.
    virtual bool fillsBackground(bool hasBackColour) const {
        (void)hasBackColour;
        return false;
    }

    // True while the binding writes the widget: a widget signal then comes
    // from the view, not from the user.
    bool refreshing() const { return refreshing_ > 0; }

    // Runs a user action on the model, then puts the widget back in line
    // with the model, whatever the action and the handlers it ran did (a
    // refused click leaves a check box as the model holds it).
    template <typename Action>
    void userAction(Action&& action) {
        if (refreshing()) {
            return;
        }
        action();
        refresh();
    }

    // Focus: the user moving the focus here moves the model's focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shown {
        QWidget* parent = nullptr;
        std::optional<QRect> geometry;
        std::optional<bool> enabled;
        std::optional<bool> visible;
        std::optional<QString> toolTip;
        bool coloursShown = false;
        std::optional<Rgb> fore;
        std::optional<Rgb> back;
        // What the chosen font depends on.
        std::optional<std::tuple<QString, QSize, bool, std::optional<double>, QFont>> fontKey;
        bool focus = false;
    };

    void refreshPlace();
    void refreshColours();
    void refreshFont();
    void refreshCommon();

    Control& control_;
    ControlHost& host_;
    std::unique_ptr<QWidget> widget_;
    int subscription_ = 0;
    int refreshing_ = 0;
    Shown shown_;
};

// The binding of any control but a menu entry (menus live in the menu bar).
std::unique_ptr<ControlBinding> makeControlBinding(Control& control, ControlHost& host);

}  // namespace merivane
