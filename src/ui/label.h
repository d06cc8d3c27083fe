#pragma once
// A label: a caption (and tool tip) that the user cannot edit.

#include <string>

#include "ui/control.h"

namespace merivane {

class Label : public Control {
public:
    Label(Form& owner, std::string name);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    Alignment alignment_ = Alignment::Left;
    Alignment designAlignment_ = Alignment::Left;
};

}  // namespace merivane
