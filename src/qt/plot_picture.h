#pragma once
// The plot picture on the screen: the plot control's persistent image, kept
// in a QImage at 15 twips a pixel, so the drawing survives being covered and
// can be saved as a Windows bitmap. A view shows image() and repaints when
// told of a change.

#include <QImage>
#include <functional>

#include "plot/picture.h"

namespace merivane {

class QtPicture : public Picture {
public:
    QtPicture() = default;

    const QImage& image() const { return image_; }
    // Runs after every change of the image.
    void setOnChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }

    double widthTwips() const override { return widthTwips_; }
    double heightTwips() const override { return heightTwips_; }
    void resize(double widthTwips, double heightTwips, Rgb background) override;
    // Through Qt's BMP writer; nothing for an empty picture.
    std::optional<std::string> bitmapFile() const override;

    void clear(Rgb background) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override;
    void filledCircle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                      double endRad, double aspect, Rgb fill) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override;
    void text(double x, double y, const std::string& utf8, Rgb colour) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;

private:
    // Paints on the image through a QtSurface at the screen's scale, then
    // tells the view.
    template <typename Draw>
    void paint(Draw&& draw);

    QImage image_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    std::function<void()> onChanged_;
};

}  // namespace merivane
