#include "ui/container.h"

namespace merivane {

Container::Container(Form& owner, ControlKind kind, std::string name)
    : Control(owner, kind, std::move(name)) {}

Container::~Container() {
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

void PictureBox::captureDesign() {
    Container::captureDesign();
    designDock_ = dock_;
}

void PictureBox::restoreDesign() {
    Container::restoreDesign();
    dock_ = designDock_;
}

}  // namespace merivane
