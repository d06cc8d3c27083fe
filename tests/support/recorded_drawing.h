#pragma once
// The drawing calls of a Surface as plain values, so a test compares a whole
// drawing with ==, and what the recording surface and the recording printer
// share: the six drawing calls turned into those values, and text measured
// at a fixed width a character and a fixed height, both settable.

#include <string>
#include <variant>
#include <vector>

#include "ui/surface.h"

namespace merivane::testing {

struct ClearCall {
    Rgb background;
    bool operator==(const ClearCall&) const = default;
};
struct LineCall {
    double x1, y1, x2, y2;
    Rgb colour;
    int width;
    DrawStyle style;
    bool operator==(const LineCall&) const = default;
};
struct PointCall {
    double x, y;
    Rgb colour;
    bool operator==(const PointCall&) const = default;
};
struct CircleCall {
    double cx, cy, radius;
    Rgb colour;
    int width;
    double startRad, endRad, aspect;
    bool operator==(const CircleCall&) const = default;
};
struct BoxCall {
    double x1, y1, x2, y2;
    Rgb colour;
    int width;
    bool filled;
    bool operator==(const BoxCall&) const = default;
};
struct TextCall {
    double x, y;
    std::string text;
    Rgb colour;
    bool operator==(const TextCall&) const = default;
};

using SurfaceCall = std::variant<ClearCall, LineCall, PointCall, CircleCall, BoxCall, TextCall>;

// Fixed text metrics: twips a character (counted in code points) and the
// height of a line.
struct TextMetrics {
    double charWidth = 120;
    double lineHeight = 240;
    double width(const std::string& utf8) const;
};

// A Surface or a Printer (`Base`) whose six drawing calls each reach the
// `Recorder` deriving from it as a call value, `drawn(call)`, and whose
// text takes the metrics set.
template <class Recorder, class Base>
class RecordsDrawing : public Base {
public:
    void setTextMetrics(TextMetrics metrics) { metrics_ = metrics; }

    void clear(Rgb background) override { recorder().drawn(ClearCall{background}); }
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override {
        recorder().drawn(LineCall{x1, y1, x2, y2, colour, width, style});
    }
    void point(double x, double y, Rgb colour) override {
        recorder().drawn(PointCall{x, y, colour});
    }
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override {
        recorder().drawn(CircleCall{cx, cy, radius, colour, width, startRad, endRad, aspect});
    }
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override {
        recorder().drawn(BoxCall{x1, y1, x2, y2, colour, width, filled});
    }
    void text(double x, double y, const std::string& utf8, Rgb colour) override {
        recorder().drawn(TextCall{x, y, utf8, colour});
    }
    double textWidth(const std::string& utf8) const override { return metrics_.width(utf8); }
    double textHeight(const std::string&) const override { return metrics_.lineHeight; }

protected:
    const TextMetrics& textMetrics() const { return metrics_; }

private:
    Recorder& recorder() { return static_cast<Recorder&>(*this); }

    TextMetrics metrics_;
};

// The calls of one kind among `records`, in order; `callOf` gives the
// variant a record holds.
template <class Call, class Record, class CallOf>
std::vector<Call> CallsOfKind(const std::vector<Record>& records, CallOf callOf) {
    std::vector<Call> found;
    for (const Record& record : records) {
        if (const auto* call = std::get_if<Call>(&callOf(record))) {
            found.push_back(*call);
        }
    }
    return found;
}

}  // namespace merivane::testing
