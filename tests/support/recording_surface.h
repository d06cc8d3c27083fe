#pragma once
// A Surface for tests that records every drawing call as a plain value, so a
// test compares a whole drawing with ==. Text is measured at a fixed width a
// character and a fixed height, both settable.

#include <utility>
#include <vector>

#include "support/recorded_drawing.h"
#include "ui/surface.h"

namespace merivane::testing {

class RecordingSurface : public RecordsDrawing<RecordingSurface, Surface> {
public:
    RecordingSurface(double widthTwips = 9000, double heightTwips = 6000);

    void setSize(double widthTwips, double heightTwips);

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // The calls of one kind, in order, e.g. callsOf<LineCall>().
    template <typename Call>
    std::vector<Call> callsOf() const {
        return CallsOfKind<Call>(
            calls_, [](const SurfaceCall& call) -> const SurfaceCall& { return call; });
    }
    void forget() { calls_.clear(); }

    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }

private:
    friend RecordsDrawing<RecordingSurface, Surface>;
    template <class Call>
    void drawn(Call call) {
        calls_.emplace_back(std::move(call));
    }

    double width_;
    double height_;
    std::vector<SurfaceCall> calls_;
};

}  // namespace merivane::testing
