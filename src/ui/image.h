#pragma once
// An image control: shows a stored picture at its natural size; code moves it
// by its place like any control.

#include <string>

#include "ui/control.h"

namespace merivane {

class Image : public Control {
public:
    Image(Form& owner, std::string name);

    // The picture's file (a bitmap the view loads); empty for none.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string file);

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    std::string picture_;
    std::string designPicture_;
};

}  // namespace merivane
