#pragma once
// The base of every control model: name, caption, tool tip, place and size in
// twips, availability, visibility, colours and font, the container it sits
// in, focus, and the observers a view subscribes to so it can repaint.
// Controls are members of their form and register with it on construction, so
// the form's control order is the order in which its controls are declared.

// The routines of a run are compiled without the session (src/CMakeLists.txt):
// they see no control and no window, and read the boxes through their run.
#ifdef MERIVANE_WITHOUT_SESSION
#error \
    "a routine of a run sees no control nor window: it reads the boxes through its RunContext (app/run_context.h)"
#endif

#include <functional>
#include <optional>
#include <string>

#include "ui/observers.h"
#include "ui/surface.h"

namespace merivane {

class Form;
class Container;

enum class ControlKind {
    TextBox,
    CheckBox,
    OptionButton,
    Label,
    CommandButton,
    ComboBox,
    MenuItem,
    ScrollBar,
    Frame,
    PictureBox,
    Line,
    Image,
};

// Places are in twips: 15 twips a pixel on a 96-dpi screen.
inline constexpr int kTwipsPerPixel = 15;

// Text alignment in labels and text boxes; for check boxes and option buttons
// Right puts the box at the right end with the caption to its left.
enum class Alignment { Left, Right, Center };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form& owner() const { return owner_; }
    // The element index of a control array (several controls sharing one name
    // and one handler that receives the index); none for a plain control.
    std::optional<int> index() const { return index_; }
    void setIndex(std::optional<int> index) { index_ = index; }

    const std::string& caption() const { return props_.caption; }
    void setCaption(std::string caption);
    const std::string& toolTip() const { return props_.toolTip; }
    void setToolTip(std::string toolTip);

    // Place and size in twips inside the container (or the form).
    int left() const { return props_.left; }
    int top() const { return props_.top; }
    int width() const { return props_.width; }
    int height() const { return props_.height; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width, int height);

    bool enabled() const { return props_.enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return props_.visible; }
    void setVisible(bool visible);

    // No colour means the toolkit's usual one for the kind of control.
    std::optional<Rgb> foreColour() const { return props_.foreColour; }
    void setForeColour(std::optional<Rgb> colour);
    std::optional<Rgb> backColour() const { return props_.backColour; }
    void setBackColour(std::optional<Rgb> colour);
    bool fontBold() const { return props_.fontBold; }
    void setFontBold(bool bold);
    // Points; none means the toolkit's usual size.
    std::optional<double> fontSize() const { return props_.fontSize; }
    void setFontSize(std::optional<double> points);

    // The control's place in the order in which Tab moves the focus, lowest
    // first; none leaves it out of a form that orders its controls.
    std::optional<int> tabIndex() const { return props_.tabIndex; }
    void setTabIndex(std::optional<int> index);
    // Kinds the user can move the focus to (text boxes, buttons, boxes, lists
    // and scroll bars).
    bool takesFocus() const;

    // The frame or picture box the control sits in; none for the form itself.
    Container* container() const { return container_; }
    void setContainer(Container* container);

    // Enabled and visible, and so is every container around it.
    bool interactive() const;
    // What a user's action needs: interactive, and the form takes user input.
    bool acceptsUserInput() const;

    bool hasFocus() const;
    // Moves the focus here: the control that had it runs its LostFocus, then
    // this one its GotFocus. Throws RunTimeError (invalid procedure call) when
    // the form is not visible or the control is not interactive.
    void setFocus();
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    int subscribe(std::function<void()> callback) {
        return observers_.subscribe(std::move(callback));
    }
    void unsubscribe(int id) { observers_.unsubscribe(id); }

protected:
    Control(Form& owner, ControlKind kind, std::string name);

    // Tells the observers that something changed.
    void changed() { observers_.notify(); }

    // Stores value in field and tells the observers, when it differs.
    template <typename T, typename U>
    bool assign(T& field, U&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<U>(value);
        changed();
        return true;
    }

    // The state a form gets back when it is unloaded, taken the first time it
    // loads: each kind saves and restores its own properties and then calls
    // the base.
    virtual void captureDesign();
    virtual void restoreDesign();

private:
    friend class Form;
    friend class Container;

    struct Properties {
        std::string caption;
        std::string toolTip;
        int left = 0, top = 0, width = 0, height = 0;
        bool enabled = true;
        bool visible = true;
        std::optional<Rgb> foreColour;
        std::optional<Rgb> backColour;
        bool fontBold = false;
        std::optional<double> fontSize;
        std::optional<int> tabIndex;
    };

    Form& owner_;
    ControlKind kind_;
    std::string name_;
    std::optional<int> index_;
    Properties props_;
    Properties design_;
    bool designCaptured_ = false;
    Container* container_ = nullptr;
    Observers observers_;
};

}  // namespace merivane
