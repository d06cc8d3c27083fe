/*
 * Controls that hold children, plus the border style, docking and wheel scrolling of picture
 * boxes; each subclass snapshots and restores its own design values after its base's.
 */
#include "ui/container.h"

#include <utility>

#include "ui/scroll_bar.h"

namespace merivane {

Container::Container(Form& owner, ControlKind kind, std::string name)
    : Control(owner, kind, std::move(name)) {}

Container::~Container() {
    // Children that outlive the container lose their link, so their own destructors do not erase
    // themselves from this vector.
    for (Control* child : children_) {
        child->container_ = nullptr;
    }
}

void Container::setBorderStyle(BorderStyle style) {
    assign(borderStyle_, style);
}

void Container::captureDesign() {
    Control::captureDesign();
    designBorderStyle_ = borderStyle_;
}

void Container::restoreDesign() {
    Control::restoreDesign();
    borderStyle_ = designBorderStyle_;
}

Frame::Frame(Form& owner, std::string name)
    : Container(owner, ControlKind::Frame, std::move(name)) {}

PictureBox::PictureBox(Form& owner, std::string name)
    : Container(owner, ControlKind::PictureBox, std::move(name)) {}

void PictureBox::setDock(DockEdge edge) {
    assign(dock_, edge);
}

void PictureBox::setScrollBars(ScrollBar* vertical, ScrollBar* horizontal) {
    vertical_ = vertical;
    horizontal_ = horizontal;
}

void PictureBox::userWheel(int down, int right) {
    // Each bar moves by lines times its small change: down 3 with a small change of 10 and a value
    // of 50 asks for 80. A missing bar or zero lines is skipped.
    for (const auto& [bar, lines] : {std::pair{vertical_, down}, std::pair{horizontal_, right}}) {
        if (bar != nullptr && lines != 0) {
            bar->userSetValue(bar->value() + lines * bar->smallChange());
        }
    }
}

void PictureBox::captureDesign() {
    Container::captureDesign();
    designDock_ = dock_;
}

void PictureBox::restoreDesign() {
    Container::restoreDesign();
    dock_ = designDock_;
}

}  // namespace merivane
