#pragma once
// A decorative line from (x1, y1) to (x2, y2), twips in its container, one
// pixel wide.

#include <string>

#include "ui/control.h"

namespace merivane {

class Line : public Control {
public:
    Line(Form& owner, std::string name);

    int x1() const { return state_.x1; }
    int y1() const { return state_.y1; }
    int x2() const { return state_.x2; }
    int y2() const { return state_.y2; }
    void setEnds(int x1, int y1, int x2, int y2);
    Rgb colour() const { return state_.colour; }
    void setColour(Rgb colour);

protected:
    void captureDesign() override;
    void restoreDesign() override;

private:
    struct State {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Rgb colour = 0;
        bool operator==(const State&) const = default;
    };
    State state_;
    State design_;
};

}  // namespace merivane
