/*
 * A line control whose ends and colour share one State, so capture and restore copy them together.
 */
#include "ui/line.h"

namespace merivane {

Line::Line(Form& owner, std::string name) : Control(owner, ControlKind::Line, std::move(name)) {}

// All four ends go through one assign, so moving the line is a single change, not four.
void Line::setEnds(int x1, int y1, int x2, int y2) {
    State next = state_;
    next.x1 = x1;
    next.y1 = y1;
    next.x2 = x2;
    next.y2 = y2;
    assign(state_, next);
}

void Line::setColour(Rgb colour) {
    assign(state_.colour, colour);
}

void Line::captureDesign() {
    Control::captureDesign();
    design_ = state_;
}

void Line::restoreDesign() {
    Control::restoreDesign();
    state_ = design_;
}

}  // namespace merivane
