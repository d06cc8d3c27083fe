#pragma once
// Controls that hold other controls: the frame and the picture box. Option
// buttons that share a container form one group.

#include <string>
#include <vector>

#include "ui/control.h"

namespace merivane {

enum class BorderStyle { None, FixedSingle };

class Container : public Control {
public:
    ~Container() override;

    // The controls placed in it, in the order they were placed.
    const std::vector<Control*>& children() const { return children_; }

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

protected:
    Container(Form& owner, ControlKind kind, std::string name);
    void captureDesign() override;
    void restoreDesign() override;

private:
    friend class Control;
    std::vector<Control*> children_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    BorderStyle designBorderStyle_ = BorderStyle::FixedSingle;
};

// A captioned frame around a group of controls.
class Frame : public Container {
public:
    Frame(Form& owner, std::string name);
};

// Where a picture box docks in its form: along a whole edge, or nowhere.
enum class DockEdge { None, Top, Bottom, Left, Right };

class ScrollBar;

// A plain rectangle with a background colour that holds controls.
class PictureBox : public Container {
public:
    PictureBox(Form& owner, std::string name);

    DockEdge dock() const { return dock_; }
    void setDock(DockEdge edge);

    // The scroll bars that move this box's content (either may be none):
    // the mouse wheel over the box moves them as their arrows do.
    void setScrollBars(ScrollBar* vertical, ScrollBar* horizontal);
    bool scrolls() const { return vertical_ != nullptr || horizontal_ != nullptr; }
    // The user turned the wheel over the box by `down` and `right` lines
    // (negative: up, left): each bar moves by as many small steps, clamped
    // to its range, as a user's step does (nothing while the form takes no
    // user input).
    void userWheel(int down, int right);

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    DockEdge dock_ = DockEdge::None;
    DockEdge designDock_ = DockEdge::None;
    ScrollBar* vertical_ = nullptr;
    ScrollBar* horizontal_ = nullptr;
};

}  // namespace merivane
