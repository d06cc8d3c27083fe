#include "plot/frm_ix.h"

#include "ui/platform.h"

namespace merivane {

namespace {

// The inner height of the window when it is created (twips); its width is
// the control's header bar, which the window shows whole, with a margin.
constexpr int kInnerHeight = 6075;
constexpr int kHeaderMargin = 75;
// The origin goes to a width's half and a height's 1 / 3.3333333 (seven
// decimals, not 10 / 3: 2 m give 0.600000006 m).
constexpr double kOriginHeightDivisor = 3.3333333;
// The plot control's one persistent property, "Backcolor", as this window
// stores it: the sheet is black on screen.
constexpr Rgb kStoredBackColor = 0;

}  // namespace

frmIX::frmIX(Platform& platform, std::unique_ptr<Picture> picture)
    : Form("frmIX", ""), platform_(platform), daZoza1(*this, platform, std::move(picture)) {
    daZoza1.setBackColor(kStoredBackColor);
    setMdiChild(true);
    setClosingHides(true);
    // "Invert Y" ends the header bar.
    const CommandButton& last = daZoza1.cmdInvY;
    setClientSize(last.left() + last.width() + kHeaderMargin, kInnerHeight);
}

void frmIX::Form_Resize() {
    daZoza1.setTop(0);
    daZoza1.setLeft(0);
    daZoza1.setHeight(clientHeight());
    daZoza1.setWidth(clientWidth());
    daZoza1.setShiftX(daZoza1.QuadranteL() / 2);
    daZoza1.setShiftY(daZoza1.QuadranteH() / kOriginHeightDivisor);
}

void frmIX::Form_Unload(int& cancel) {
    const std::string document = caption();
    // The window asks in the language of its control's messages.
    const std::string question =
        Translated(daZoza1.translate, "Attenzione! desideri chiudere il file ") + document + "?";
    if (!document.empty() &&
        platform_.msgBox(question, MsgButtons::YesNo, MsgIcon::Question, "") == MsgResult::No) {
        cancel = 1;
        return;
    }
    daZoza1.UserControl_Initialize();
    daZoza1.setBackColor(kStoredBackColor);
}

}  // namespace merivane
