#include "declination/frm_info_dec.h"

#include <cstdint>

#include "app/dizionario.h"

namespace merivane {

frmInfoDec::frmInfoDec(Dizionario& dizionario)
    : Form("frmInfoDec", "Istruzioni per il calcolo della declinazione con l'azimut del sole"),
      dizionario_(dizionario) {
    setBorder(FormBorder::FixedSingle);
    setClientSize(10140, 6795);
    Image1.setPicture(kPicture);
    Image1.move(0, 0, 9600, 9000);
    VScroll1.move(9765, 0, 330, 6795);
    VScroll1.setMax(9000);
    VScroll1.setMin(500);
    VScroll1.setSmallChange(1);
    VScroll1.setLargeChange(1000);
    VScroll1.setValue(500);
    VScroll1.setTabIndex(0);
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScroll1.onScroll = [this] { VScroll1_Scroll(); };
}

void frmInfoDec::Form_Load() {
    dizionario_.TraduciForm(*this, dizionario_.NomeDizionario);
}

void frmInfoDec::VScroll1_Change() {
    // The window's coordinates are 16-bit: over the bar's range the
    // difference always fits.
    Image1.setTop(static_cast<std::int16_t>(500 - VScroll1.value()));
}

void frmInfoDec::VScroll1_Scroll() {
    VScroll1_Change();
}

}  // namespace merivane
