#pragma once
// A plot picture for tests: records every drawing call as a plain value (the
// calls of RecordingSurface), the fill of each filled circle and every resize,
// gives a fixed bitmap file, and measures text at fixed metrics.

#include <optional>
#include <string>
#include <vector>

#include "plot/picture.h"
#include "support/recording_surface.h"

namespace merivane::testing {

struct ResizeCall {
    double width, height;
    Rgb background;
    bool operator==(const ResizeCall&) const = default;
};

class RecordingPicture : public Picture {
public:
    // Drawing calls in order; a filled circle is recorded as its CircleCall.
    const std::vector<SurfaceCall>& calls() const { return drawn_.calls(); }
    template <typename Call>
    std::vector<Call> callsOf() const {
        return drawn_.callsOf<Call>();
    }
    // The fill colour of each filledCircle, in order.
    const std::vector<Rgb>& fills() const { return fills_; }
    const std::vector<ResizeCall>& resizes() const { return resizes_; }
    // What bitmapFile gives ("BM" and a few bytes at first; nothing: no
    // image).
    void setBitmap(std::optional<std::string> bytes) { bitmap_ = std::move(bytes); }
    void setTextMetrics(TextMetrics metrics) { drawn_.setTextMetrics(metrics); }
    void forget();

    double widthTwips() const override { return drawn_.widthTwips(); }
    double heightTwips() const override { return drawn_.heightTwips(); }
    void resize(double widthTwips, double heightTwips, Rgb background) override;
    std::optional<std::string> bitmapFile() const override { return bitmap_; }

    void clear(Rgb background) override { drawn_.clear(background); }
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override {
        drawn_.line(x1, y1, x2, y2, colour, width, style);
    }
    void point(double x, double y, Rgb colour) override { drawn_.point(x, y, colour); }
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override {
        drawn_.circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    }
    void filledCircle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                      double endRad, double aspect, Rgb fill) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override {
        drawn_.box(x1, y1, x2, y2, colour, width, filled);
    }
    void text(double x, double y, const std::string& utf8, Rgb colour) override {
        drawn_.text(x, y, utf8, colour);
    }
    double textWidth(const std::string& utf8) const override { return drawn_.textWidth(utf8); }
    double textHeight(const std::string& utf8) const override { return drawn_.textHeight(utf8); }

private:
    RecordingSurface drawn_{0, 0};
    std::vector<Rgb> fills_;
    std::vector<ResizeCall> resizes_;
    std::optional<std::string> bitmap_ = std::string("BM recorded picture");
};

}  // namespace merivane::testing
