#include "plot/frm_ix.h"

#include "ui/platform.h"

namespace merivane {

namespace {

// The inner size of the window when it is created (twips).
constexpr int kInnerWidth = 8625;
constexpr int kInnerHeight = 6075;
// The origin goes to a width's half and a height's 1 / 3.3333333 (seven
// decimals, not 10 / 3: 2 m give 0.600000006 m).
constexpr double kOriginHeightDivisor = 3.3333333;

}  // namespace

frmIX::frmIX(Platform& platform, std::unique_ptr<Picture> picture)
    : Form("frmIX", ""), platform_(platform), daZoza1(*this, platform, std::move(picture)) {
    setMdiChild(true);
    setClientSize(kInnerWidth, kInnerHeight);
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
    if (!document.empty() &&
        platform_.msgBox("Attenzione! desideri chiudere il file " + document + "?",
                         MsgButtons::YesNo, MsgIcon::Question, "") == MsgResult::No) {
        cancel = 1;
        return;
    }
    daZoza1.UserControl_Initialize();
}

}  // namespace merivane
