#pragma once
// The plot picture: the screen surface of the plot control, which keeps what
// is drawn on it as a persistent image (so the drawing survives being covered
// and can be saved) and takes the size of the sheet at the current scale.
// The Qt layer keeps it in a QImage; tests record it.

#include <optional>
#include <string>

#include "ui/surface.h"

namespace merivane {

class Picture : public Surface {
public:
    // Gives the image a new size in twips. What is drawn stays where the old
    // and new sizes overlap; new area shows the background.
    virtual void resize(double widthTwips, double heightTwips, Rgb background) = 0;
    // The image as the bytes of a Windows bitmap (.bmp) file; nothing when
    // there is no image.
    virtual std::optional<std::string> bitmapFile() const = 0;
};

// A picture that keeps its size and nothing else: what the plot control
// draws on while no view has given it an image (a run without a display).
// It has nothing to save.
class BlankPicture : public Picture {
public:
    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }
    void resize(double widthTwips, double heightTwips, Rgb) override {
        width_ = widthTwips;
        height_ = heightTwips;
    }
    std::optional<std::string> bitmapFile() const override { return std::nullopt; }

    void clear(Rgb) override {}
    void line(double, double, double, double, Rgb, int, DrawStyle) override {}
    void point(double, double, Rgb) override {}
    void circle(double, double, double, Rgb, int, double, double, double) override {}
    void box(double, double, double, double, Rgb, int, bool) override {}
    void text(double, double, const std::string&, Rgb) override {}
    // A fixed-pitch font of 9 points: 120 twips a character, 240 a line.
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string&) const override { return 240; }

private:
    double width_ = 0;
    double height_ = 0;
};

}  // namespace merivane
