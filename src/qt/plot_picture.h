#pragma once
// The plot picture on the screen: the plot control's persistent image, kept
// in a QImage at 15 twips a pixel, so the drawing survives being covered and
// can be saved as a Windows bitmap. A view shows image() and repaints when
// told of a change.
//
// Opening a painter on an image costs far more than drawing a line with it,
// so the primitives share one painter from the first drawing after the image
// was last looked at until the next look (a repaint, a save, a resize): a
// whole redraw, or a whole run of the generator, is painted with one.

#include <QImage>
#include <functional>
#include <memory>

#include "plot/picture.h"

namespace merivane {

class QtPicture : public Picture {
public:
    QtPicture();
    ~QtPicture() override;
    QtPicture(const QtPicture&) = delete;
    QtPicture& operator=(const QtPicture&) = delete;

    // The image with everything drawn so far: the painting under way ends.
    const QImage& image() const;
    // Runs when the image changes after it was last looked at, so a view
    // asks for one repaint however much is drawn before it comes.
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
    struct Painting;

    // Paints on the image through the painting under way (opened when there
    // is none), then tells the view of the first change since its last look.
    template <typename Draw>
    void paint(Draw&& draw);
    void endPainting() const;

    QImage image_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    std::function<void()> onChanged_;
    // Ending the painting does not change what the image shows, so the
    // const image() may do it.
    mutable std::unique_ptr<Painting> painting_;
    mutable bool changeTold_ = false;
};

}  // namespace merivane
