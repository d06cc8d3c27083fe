// Combo boxes and scroll bars.

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "qt/control_widgets_kinds.h"

namespace merivane {

namespace {

// The box keeps one pixel between its frame and the text, above and below,
// and two beside the text.
constexpr int kComboVerticalMargin = 1;
constexpr int kComboTextMargin = 2;
// How much narrower than the style's own the drop-down arrow is drawn.
constexpr int kArrowNarrowing = 6;

// The application's style with a narrower drop-down arrow, which leaves the
// text of a narrow box room: the plot control's scale box, 46 pixels wide,
// shows "1:100" whole.
class NarrowArrowStyle final : public QProxyStyle {
public:
    NarrowArrowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxArrow) {
            rect.setLeft(rect.left() + kArrowNarrowing);
        } else if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
            rect.setRight(rect.right() + kArrowNarrowing);
        }
        return rect;
    }
};

class ComboBoxBinding final : public ControlBinding {
public:
    ComboBoxBinding(ComboBox& box, ControlHost& host)
        : ControlBinding(box, host, std::make_unique<QComboBox>()), box_(box) {
        combo().setStyle(&style_);
        // Enter in the box must not add the typed text to the list: the
        // model's list is the only one.
        combo().setInsertPolicy(QComboBox::NoInsert);
        // Chosen with the mouse or the keyboard; never emitted for code.
        QObject::connect(&combo(), &QComboBox::activated, this, [this](int index) {
            userAction([this, index] { box_.userSelect(index); });
        });
    }

private:
    QComboBox& combo() const { return static_cast<QComboBox&>(widget()); }

    void refreshKind() override {
        const bool editable = box_.style() == ComboStyle::DropdownCombo;
        if (combo().isEditable() != editable) {
            combo().setEditable(editable);
            if (editable) {
                // Inline completion would put text in the box that the user
                // did not type.
                combo().setCompleter(nullptr);
                QObject::connect(
                    combo().lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                        userAction([this, &text] { box_.userSetText(text.toStdString()); });
                    });
            }
        }
        refreshItems();
        if (combo().currentIndex() != box_.listIndex()) {
            combo().setCurrentIndex(box_.listIndex());
        }
        const QString text = QString::fromStdString(box_.text());
        if (editable && combo().currentText() != text) {
            combo().setEditText(text);
        }
    }

    void refreshItems() {
        bool same = combo().count() == box_.listCount();
        for (int i = 0; same && i < box_.listCount(); ++i) {
            same = combo().itemText(i).toStdString() == box_.list(i);
        }
        if (same) {
            return;
        }
        QStringList items;
        for (int i = 0; i < box_.listCount(); ++i) {
            items.append(QString::fromStdString(box_.list(i)));
        }
        combo().clear();
        combo().addItems(items);
    }

    // The text and every entry of the list have to fit the text field.
    QString fittedText() const override {
        QStringList texts{QString::fromStdString(box_.text())};
        for (int i = 0; i < box_.listCount(); ++i) {
            texts.append(QString::fromStdString(box_.list(i)));
        }
        return texts.join(u'\n');
    }

    bool textFits(const QFont& font, QSize size) const override {
        const QFontMetricsF metrics(font);
        const int frame =
            combo().style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &combo());
        if (metrics.height() > size.height() - 2 * (frame + kComboVerticalMargin)) {
            return false;
        }
        QStyleOptionComboBox option;
        option.initFrom(&combo());
        option.rect = QRect(QPoint(), size);
        option.editable = combo().isEditable();
        const QRect field = combo().style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, &combo());
        const QStringList texts = fittedText().split(u'\n');
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return metrics.horizontalAdvance(text) <= field.width() - 2 * kComboTextMargin;
        });
    }

    ComboBox& box_;
    // Declared after box_ and destroyed before the widget: the widget is
    // told to leave it first.
    NarrowArrowStyle style_;

public:
    ~ComboBoxBinding() override { combo().setStyle(nullptr); }
};

// Qt wants the smaller end first; the model lets min be the larger. Such a
// bar is shown mirrored, so that min still sits at the left or top end.
class ScrollBarBinding final : public ControlBinding {
public:
    ScrollBarBinding(ScrollBar& bar, ControlHost& host)
        : ControlBinding(bar, host,
                         std::make_unique<QScrollBar>(bar.orientation() == Orientation::Horizontal
                                                          ? Qt::Horizontal
                                                          : Qt::Vertical)),
          bar_(bar) {
        QObject::connect(&scroll(), &QAbstractSlider::sliderMoved, this, [this](int position) {
            userAction([this, position] { bar_.userScroll(toModel(position)); });
        });
        QObject::connect(&scroll(), &QAbstractSlider::sliderReleased, this,
                         [this] { userAction([this] { bar_.userEndScroll(); }); });
        QObject::connect(&scroll(), &QAbstractSlider::actionTriggered, this,
                         [this](int action) { stepped(action); });
    }

private:
    QScrollBar& scroll() const { return static_cast<QScrollBar&>(widget()); }

    bool mirrored() const { return bar_.min() > bar_.max(); }
    int toModel(int position) const {
        return mirrored() ? bar_.min() + bar_.max() - position : position;
    }
    int toWidget(int value) const { return mirrored() ? bar_.min() + bar_.max() - value : value; }

    // Arrows, the track, the keyboard and the wheel. Qt has moved the slider
    // position but not yet the value; the model decides both.
    void stepped(int action) {
        if (action == QAbstractSlider::SliderNoAction ||
            (action == QAbstractSlider::SliderMove && scroll().isSliderDown())) {
            return;  // a drag reports through sliderMoved
        }
        userAction([this] { bar_.userSetValue(toModel(scroll().sliderPosition())); });
        scroll().setSliderPosition(toWidget(bar_.value()));
    }

    void refreshKind() override {
        const int low = std::min(bar_.min(), bar_.max());
        const int high = std::max(bar_.min(), bar_.max());
        if (scroll().minimum() != low || scroll().maximum() != high) {
            scroll().setRange(low, high);
        }
        if (scroll().singleStep() != bar_.smallChange()) {
            scroll().setSingleStep(bar_.smallChange());
        }
        if (scroll().pageStep() != bar_.largeChange()) {
            scroll().setPageStep(bar_.largeChange());
        }
        if (scroll().value() != toWidget(bar_.value())) {
            scroll().setValue(toWidget(bar_.value()));
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &scroll() && event->type() == QEvent::KeyPress) {
            const std::vector<int> typed = typedCharacters(*static_cast<QKeyEvent*>(event));
            if (!typed.empty()) {
                userAction([this, &typed] {
                    for (const int key : typed) {
                        bar_.typeKey(key);
                    }
                });
                return true;
            }
        }
        return ControlBinding::eventFilter(watched, event);
    }

    ScrollBar& bar_;
};

}  // namespace

std::unique_ptr<ControlBinding> makeComboBoxBinding(ComboBox& box, ControlHost& host) {
    return std::make_unique<ComboBoxBinding>(box, host);
}

std::unique_ptr<ControlBinding> makeScrollBarBinding(ScrollBar& bar, ControlHost& host) {
    return std::make_unique<ScrollBarBinding>(bar, host);
}

}  // namespace merivane
