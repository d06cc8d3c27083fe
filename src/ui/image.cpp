/*
 * An image control that stores its picture file and saves and restores it along with the base
 * control's design state.
 */
#include "ui/image.h"

namespace merivane {

Image::Image(Form& owner, std::string name) : Control(owner, ControlKind::Image, std::move(name)) {}

void Image::setPicture(std::string file) {
    assign(picture_, std::move(file));
}

void Image::captureDesign() {
    Control::captureDesign();
    designPicture_ = picture_;
}

void Image::restoreDesign() {
    Control::restoreDesign();
    picture_ = designPicture_;
}

}  // namespace merivane
