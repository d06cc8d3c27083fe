#pragma once
// A Surface for tests that records every drawing call as a plain value, so a
// test compares a whole drawing with ==. Text is measured at a fixed width a
// character and a fixed height, both settable.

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

// Fixed text metrics shared by the recording surface and printer: twips a
// character (counted in code points) and the height of a line.
struct TextMetrics {
    double charWidth = 120;
    double lineHeight = 240;
    double width(const std::string& utf8) const;
};

class RecordingSurface : public Surface {
public:
    RecordingSurface(double widthTwips = 9000, double heightTwips = 6000);

    void setSize(double widthTwips, double heightTwips);
    void setTextMetrics(TextMetrics metrics) { metrics_ = metrics; }

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // The calls of one kind, in order, e.g. callsOf<LineCall>().
    template <typename Call>
    std::vector<Call> callsOf() const {
        std::vector<Call> out;
        for (const SurfaceCall& call : calls_) {
            if (const auto* c = std::get_if<Call>(&call)) {
                out.push_back(*c);
            }
        }
        return out;
    }
    void forget() { calls_.clear(); }

    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }
    void clear(Rgb background) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override;
    void text(double x, double y, const std::string& utf8, Rgb colour) override;
    double textWidth(const std::string& utf8) const override { return metrics_.width(utf8); }
    double textHeight(const std::string&) const override { return metrics_.lineHeight; }

private:
    double width_;
    double height_;
    TextMetrics metrics_;
    std::vector<SurfaceCall> calls_;
};

}  // namespace merivane::testing
