// Labels, frames, picture boxes, lines and images: controls the user reads
// but does not edit.

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "qt/control_widgets_kinds.h"
#include "qt/qt_surface.h"
#include "ui/form.h"

namespace merivane {

namespace {

// A fixed single border of a picture box: a sunken panel two pixels wide.
constexpr int kPictureBorderPixels = 2;
// Room the group box keeps beside its title.
constexpr int kFrameTitleMargin = 8;

Qt::Alignment labelAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

class LabelBinding final : public ControlBinding {
public:
    LabelBinding(Label& label, ControlHost& host)
        : ControlBinding(label, host, std::make_unique<QLabel>()), label_(label) {
        // Captions are plain text: a "<" must not switch to rich text.
        shown().setTextFormat(Qt::PlainText);
    }

private:
    QLabel& shown() const { return static_cast<QLabel&>(widget()); }

    void refreshKind() override {
        const Qt::Alignment alignment = labelAlignment(label_.alignment());
        if (shown().alignment() != alignment) {
            shown().setAlignment(alignment);
        }
    }

    QString fittedText() const override {
        return withoutMnemonics(QString::fromStdString(label_.caption()))
            .replace(QStringLiteral("\r\n"), "\n");
    }

    // A control placed later in the same container sits above the label:
    // one that covers the line the caption starts on (its top line, one line
    // of the label's font high, or the label's whole height when that is
    // less) and starts inside it hides the label's right part, so the
    // caption has to fit in what stays in sight. The room is measured when
    // the label is refreshed.
    QSize fittingSize() const override {
        QSize size = widget().size();
        const int lineTwips = static_cast<int>(widget().fontMetrics().height()) * kTwipsPerPixel;
        const int captionBottom = label_.top() + std::min(label_.height(), lineTwips);
        bool later = false;
        for (const Control* other : label_.owner().controls()) {
            if (other == &label_) {
                later = true;
                continue;
            }
            if (!later || other->container() != label_.container() || !other->visible() ||
                other->kind() == ControlKind::MenuItem || other->kind() == ControlKind::Line) {
                continue;
            }
            const bool spans =
                other->top() <= label_.top() && other->top() + other->height() >= captionBottom;
            const bool inside =
                other->left() > label_.left() && other->left() < label_.left() + label_.width();
            if (spans && inside) {
                size.setWidth(std::min(
                    size.width(), twipsToPixels(other->left()) - twipsToPixels(label_.left())));
            }
        }
        return size;
    }

    // A label tall enough for two lines wraps its caption at word breaks.
    static bool wraps(const QString& text, const QFontMetricsF& metrics, QSize size) {
        return text.contains(u'\n') || size.height() >= 2 * metrics.lineSpacing();
    }

    bool textFits(const QFont& font, QSize size) const override {
        const QString text = fittedText();
        const QFontMetricsF metrics(font);
        if (text.isEmpty()) {
            return metrics.height() <= size.height();
        }
        if (wraps(text, metrics, size)) {
            const QRectF used =
                metrics.boundingRect(QRectF(0, 0, size.width(), 1e6), Qt::TextWordWrap, text);
            return used.width() <= size.width() && used.height() <= size.height();
        }
        return metrics.horizontalAdvance(text) <= size.width() && metrics.height() <= size.height();
    }

    void fontChosen(const QFont& font, bool fits) override {
        ControlBinding::fontChosen(font, fits);
        const QString text = fittedText();
        const QFontMetricsF metrics(font);
        const QSize size = fittingSize();
        const bool wrap = wraps(text, metrics, size);
        QString display = text;
        if (!fits && !wrap) {
            display = metrics.elidedText(text, Qt::ElideRight, size.width());
        }
        elided_ = display != text;
        if (shown().wordWrap() != wrap) {
            shown().setWordWrap(wrap);
        }
        if (shown().text() != display) {
            shown().setText(display);
        }
    }

    // An elided caption can still be read in full in its tool tip.
    QString shownToolTip() const override {
        QString toolTip = ControlBinding::shownToolTip();
        if (toolTip.isEmpty() && elided_) {
            toolTip = fittedText();
        }
        return toolTip;
    }

    bool fillsBackground(bool hasBackColour) const override { return hasBackColour; }

    Label& label_;
    bool elided_ = false;
};

class FrameBinding final : public ControlBinding {
public:
    FrameBinding(Frame& frame, ControlHost& host)
        : ControlBinding(frame, host, std::make_unique<QGroupBox>()), frame_(frame) {}

    QWidget* childParent() override { return &widget(); }

private:
    QGroupBox& box() const { return static_cast<QGroupBox&>(widget()); }

    void refreshKind() override {
        const QString title = QString::fromStdString(frame_.caption());
        if (box().title() != title) {
            box().setTitle(title);
        }
        const bool flat = frame_.borderStyle() == BorderStyle::None;
        if (box().isFlat() != flat) {
            box().setFlat(flat);
        }
    }
    QString fittedText() const override {
        return withoutMnemonics(QString::fromStdString(frame_.caption()));
    }
    bool textFits(const QFont& font, QSize size) const override {
        return QFontMetricsF(font).horizontalAdvance(fittedText()) <=
               size.width() - 2 * kFrameTitleMargin;
    }
    bool fillsBackground(bool hasBackColour) const override { return hasBackColour; }

    Frame& frame_;
};

// A picture box's frame. With a border the contained widgets sit in an
// inner area inside it, which clips them at the border as the box's client
// area does: a list sliding inside a bordered panel never paints over the
// border. Without one they sit in the frame itself.
class PictureFrame final : public QFrame {
public:
    PictureFrame() { inner_.hide(); }

    void showBorder(bool border) {
        const int style = border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
        if (frameStyle() == style) {
            return;
        }
        setFrameStyle(style);
        setLineWidth(kPictureBorderPixels);
        inner_.setGeometry(contentsRect());
        inner_.setVisible(border);
        bordered_ = border;
    }
    QWidget& holder() { return bordered_ ? inner_ : *this; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        inner_.setGeometry(contentsRect());
    }

private:
    QWidget inner_{this};
    bool bordered_ = false;
};

class PictureBoxBinding final : public ControlBinding {
public:
    PictureBoxBinding(PictureBox& picture, ControlHost& host)
        : ControlBinding(picture, host, std::make_unique<PictureFrame>()), picture_(picture) {}

    QWidget* childParent() override { return &frame().holder(); }

private:
    PictureFrame& frame() const { return static_cast<PictureFrame&>(widget()); }

    void refreshKind() override {
        QWidget* before = &frame().holder();
        frame().showBorder(picture_.borderStyle() == BorderStyle::FixedSingle);
        if (&frame().holder() != before) {
            // The contained controls move into or out of the inner area.
            for (const Control* child : picture_.children()) {
                if (ControlBinding* binding = host().bindingFor(*child)) {
                    binding->refresh();
                }
            }
        }
    }

    // A docked box spans its edge of the form's client area.
    QRect placement() const override {
        const QSize area = host().clientArea().size();
        const QRect place = ControlBinding::placement();
        switch (picture_.dock()) {
            case DockEdge::Top:
                return {0, 0, area.width(), place.height()};
            case DockEdge::Bottom:
                return {0, area.height() - place.height(), area.width(), place.height()};
            case DockEdge::Left:
                return {0, 0, place.width(), area.height()};
            case DockEdge::Right:
                return {area.width() - place.width(), 0, place.width(), area.height()};
            case DockEdge::None:
                break;
        }
        return place;
    }

    // A picture box is opaque: the form's colour when the model gives none.
    bool fillsBackground(bool) const override { return true; }

    // The wheel over the box or over a control in it that does not take the
    // wheel itself scrolls the box's scroll bars, as many small steps a notch
    // as the desktop's lines a notch. Shift turns an up-down wheel sideways.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget() && event->type() == QEvent::Wheel && picture_.scrolls()) {
            auto& wheel = static_cast<QWheelEvent&>(*event);
            QPoint delta = wheel.angleDelta();
            if ((wheel.modifiers() & Qt::ShiftModifier) && delta.x() == 0) {
                delta = QPoint(delta.y(), 0);
            }
            // Fine-grained wheels send parts of a notch; they add up.
            wheelRest_ += delta;
            const QPoint notches = wheelRest_ / kWheelNotch;
            wheelRest_ -= notches * kWheelNotch;
            const int lines = QApplication::wheelScrollLines();
            picture_.userWheel(-notches.y() * lines, -notches.x() * lines);
            wheel.accept();
            return true;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    // One notch of a wheel in QWheelEvent::angleDelta: 15 degrees.
    static constexpr int kWheelNotch = 120;

    PictureBox& picture_;
    QPoint wheelRest_;
};

class LineWidget final : public QWidget {
public:
    void setLine(QPoint from, QPoint to, QColor colour, int width) {
        if (from == from_ && to == to_ && colour == colour_ && width == width_) {
            return;
        }
        from_ = from;
        to_ = to;
        colour_ = colour;
        width_ = width;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour_, width_));
        painter.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
    int width_ = 1;
};

// The widget covers the line's ends plus its width; clicks pass through it.
class LineBinding final : public ControlBinding {
public:
    LineBinding(Line& line, ControlHost& host)
        : ControlBinding(line, host, std::make_unique<LineWidget>()), line_(line) {
        widget().setAttribute(Qt::WA_TransparentForMouseEvents);
    }

private:
    LineWidget& shown() const { return static_cast<LineWidget&>(widget()); }

    QPoint from() const { return {twipsToPixels(line_.x1()), twipsToPixels(line_.y1())}; }
    QPoint to() const { return {twipsToPixels(line_.x2()), twipsToPixels(line_.y2())}; }
    // Pixels: the line's width, which the widget leaves around its ends.
    static constexpr int kWidth = 1;
    int margin() const { return kWidth; }

    QRect placement() const override {
        return QRect(from(), to()).normalized().adjusted(-margin(), -margin(), margin(), margin());
    }

    void refreshKind() override {
        const QPoint corner =
            QRect(from(), to()).normalized().topLeft() - QPoint(margin(), margin());
        shown().setLine(from() - corner, to() - corner, toQColor(line_.colour()), kWidth);
    }

    Line& line_;
};

class ImageBinding final : public ControlBinding {
public:
    ImageBinding(Image& image, ControlHost& host)
        : ControlBinding(image, host, std::make_unique<QLabel>()), image_(image) {}

private:
    QLabel& shown() const { return static_cast<QLabel&>(widget()); }

    // Loaded when the model names another file; a missing file shows nothing.
    const QPixmap& picture() const {
        if (!loaded_ || loadedFile_ != image_.picture()) {
            loadedFile_ = image_.picture();
            picture_ =
                loadedFile_.empty() ? QPixmap() : QPixmap(QString::fromStdString(loadedFile_));
            loaded_ = true;
        }
        return picture_;
    }

    // The picture at its natural size; the model's size while there is none.
    QRect placement() const override {
        QRect place = ControlBinding::placement();
        if (!picture().isNull()) {
            place.setSize(picture().deviceIndependentSize().toSize());
        }
        return place;
    }

    void refreshKind() override {
        if (shown().pixmap().cacheKey() != picture().cacheKey()) {
            shown().setPixmap(picture());
        }
    }

    Image& image_;
    mutable bool loaded_ = false;
    mutable std::string loadedFile_;
    mutable QPixmap picture_;
};

}  // namespace

std::unique_ptr<ControlBinding> makeLabelBinding(Label& label, ControlHost& host) {
    return std::make_unique<LabelBinding>(label, host);
}

std::unique_ptr<ControlBinding> makeFrameBinding(Frame& frame, ControlHost& host) {
    return std::make_unique<FrameBinding>(frame, host);
}

std::unique_ptr<ControlBinding> makePictureBoxBinding(PictureBox& box, ControlHost& host) {
    return std::make_unique<PictureBoxBinding>(box, host);
}

std::unique_ptr<ControlBinding> makeLineBinding(Line& line, ControlHost& host) {
    return std::make_unique<LineBinding>(line, host);
}

std::unique_ptr<ControlBinding> makeImageBinding(Image& image, ControlHost& host) {
    return std::make_unique<ImageBinding>(image, host);
}

}  // namespace merivane
