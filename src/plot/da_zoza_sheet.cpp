// The plot control's sheet size and scale, the sizing and scrolling of the
// plot picture, and the sheet-size panel.

#include <algorithm>
#include <cmath>

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "plot/sheet_scale.h"
#include "runtime/checked_math.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

// The sheet-size read-out: height and width to two decimals.
std::string sizeText(double height, double width) {
    return StrRounded(height, 2) + " x " + StrRounded(width, 2);
}

int twips(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

void daZoza::setQuadranteH(double vNewValue) {
    Checked(vNewValue);
    if (vNewValue >= 0) {
        s_.QuadranteH = std::min(vNewValue, kMaxSheetSide);
    }
    txtQH.setText(StrRounded(s_.QuadranteH, 2));
    if (vNewValue < 0) {
        return;  // refused: the box shows the size kept
    }
    if (s_.Scala < ScalaMinima()) {
        setScala(ScalaMinima());
    }
    CaricaComboScala(ScalaMinima(), s_.Scala);
    ImpostaArea();
}

void daZoza::setQuadranteL(double vNewValue) {
    Checked(vNewValue);
    if (vNewValue >= 0) {
        s_.QuadranteL = std::min(vNewValue, kMaxSheetSide);
    }
    txtQL.setText(StrRounded(s_.QuadranteL, 2));
    if (vNewValue < 0) {
        return;
    }
    if (s_.Scala < ScalaMinima()) {
        setScala(ScalaMinima());
    }
    CaricaComboScala(ScalaMinima(), s_.Scala);
    ImpostaArea();
}

std::int16_t daZoza::ScalaMinima() const {
    return ScalaMinimaFor(std::max(s_.QuadranteH, s_.QuadranteL));
}

void daZoza::setScala(std::int16_t vNewValue) {
    // Printing may set any scale; the screen keeps the picture within the
    // scroll bars' range.
    const int lowest = s_.OutputToPRN ? 0 : ScalaMinima();
    if (vNewValue < lowest) {
        return;
    }
    setFattoreScala(Div(1.0, vNewValue) * TwipPerMetro);
    s_.Scala = vNewValue;
    ImpostaArea();
}

void daZoza::CaricaComboScala(int intScalaMinima, int intDefault) {
    cmbScala.clear();
    std::string chosen;
    for (std::int16_t n : kScales) {
        if (n < intScalaMinima) {
            continue;
        }
        std::string entry = "1:" + std::to_string(n);
        cmbScala.setItemData(cmbScala.addItem(entry), n);
        if (n == intDefault) {
            chosen = std::move(entry);
        }
    }
    cmbScala.setText(chosen);
}

void daZoza::showSheetSize() {
    txtQH.setText(StrRounded(s_.QuadranteH, 2));
    txtQL.setText(StrRounded(s_.QuadranteL, 2));
    lblDimVal.setCaption(sizeText(s_.QuadranteH, s_.QuadranteL));
}

void daZoza::ImpostaArea() {
    if (s_.OutputToPRN) {
        return;
    }
    // The picture is the sheet at the scale; the bars scroll it back to its
    // top-left corner.
    const double height = Div(s_.QuadranteH * TwipPerMetro, s_.Scala);
    const double width = Div(s_.QuadranteL * TwipPerMetro, s_.Scala);

    VScroll1.setValue(0);
    VScroll1_Change();
    picPlot.setHeight(twips(height));
    VScroll1.setMin(0);
    VScroll1.setMax(twips(height));
    VScroll1.setLargeChange(std::max(1, UserControl.height()));

    HScroll1.setValue(0);
    HScroll1_Change();
    picPlot.setWidth(twips(width));
    HScroll1.setMin(0);
    HScroll1.setMax(twips(width));
    HScroll1.setLargeChange(std::max(1, UserControl.width()));

    picture_->resize(width, height, s_.backColour);
    lblDimVal.setCaption(sizeText(s_.QuadranteH, s_.QuadranteL));
}

void daZoza::UserControl_Resize() {
    // A control too small for its bars keeps their last sizes.
    const int width = UserControl.width();
    const int height = UserControl.height();
    if (width >= 0) {
        picHead.setWidth(width);
    }
    VScroll1.setTop(400);
    VScroll1.setLeft(width - VScroll1.width());
    if (height - VScroll1.width() - 400 >= 0) {
        VScroll1.setHeight(height - VScroll1.width() - 400);
    }
    HScroll1.setLeft(0);
    HScroll1.setTop(height - HScroll1.height());
    if (width - HScroll1.height() >= 0) {
        HScroll1.setWidth(width - HScroll1.height());
    }
}

void daZoza::scrollToOrigin() {
    if (s_.OutputToPRN) {
        return;
    }
    // The value that puts `at` (twips into the picture) in the middle of a
    // view `view` twips long, within the sheet and the bar's range.
    const auto centred = [](double at, int view, int picture, const ScrollBar& bar) {
        const double last = std::max(0, picture - view);
        const double value = std::clamp(std::round(at - view / 2.0), 0.0, last);
        const int low = std::min(bar.min(), bar.max());
        const int high = std::max(bar.min(), bar.max());
        return std::clamp(static_cast<int>(value), low, high);
    };
    // In view: right of nothing up to the vertical bar, below the header bar
    // down to the horizontal one.
    const int viewWidth = VScroll1.left();
    const int viewHeight = HScroll1.top() - VScroll1.top();
    HScroll1.setValue(centred(s_.ShiftX * s_.FattoreScala, viewWidth, picPlot.width(), HScroll1));
    VScroll1.setValue(centred(s_.ShiftY * s_.FattoreScala, viewHeight, picPlot.height(), VScroll1));
}

void daZoza::HScroll1_Change() {
    picPlot.setLeft(-HScroll1.value());
}

void daZoza::HScroll1_Scroll() {
    HScroll1_Change();
}

void daZoza::VScroll1_Change() {
    picPlot.setTop(400 - VScroll1.value());
}

void daZoza::VScroll1_Scroll() {
    VScroll1_Change();
}

void daZoza::cmbScala_Click() {
    setScala(static_cast<std::int16_t>(cmbScala.itemData(cmbScala.listIndex())));
    Refresh();
}

void daZoza::cmdDim_Click() {
    picDimensioni.setVisible(true);
}

void daZoza::cmdQAggiorna_Click() {
    setQuadranteH(Val(txtQH.text()));
    setQuadranteL(Val(txtQL.text()));
    picDimensioni.setVisible(false);
}

void daZoza::cmdQAnnulla_Click() {
    picDimensioni.setVisible(false);
}

}  // namespace merivane
