#include "declination/frm_info_dec.h"

#include <cstdint>

#include "app/dizionario.h"

namespace merivane {

namespace {

// A word of the picture: its text and the box it is written in, in pixels
// of the picture from its top-left corner. The boxes stand where
// tools/draw_declination_instructions.cpp leaves room for them: beside the
// line a word names, away from the lines it does not; a word at a line's
// end starts there (Left) or ends there (Right), so a longer translation
// grows away from the drawing. Small words are those of the sketches' thin
// lettering.
struct PictureWord {
    const char* text;
    int left, top, width, height;
    Alignment alignment = Alignment::Left;
    bool small = false;
};

// A sign sketch's plate and perpendicular, by the sketch's corner.
constexpr PictureWord Plate(int left, int top) {
    return {"quadrante", left + 10, top + 11, 92, 13, Alignment::Left, true};
}
constexpr PictureWord Perpendicular(int left, int top) {
    return {"perpendicolare", left + 109, top + 9, 88, 13, Alignment::Left, true};
}
// The name at a line's lower end (x, y), on the side the line leaves to;
// the ends are where the tool draws them.
constexpr PictureWord LineEnd(const char* text, double x, double y, bool leftSide) {
    const int top = static_cast<int>(y) + 1;
    return leftSide ? PictureWord{text, static_cast<int>(x) - 66, top, 60, 14, Alignment::Right}
                    : PictureWord{text, static_cast<int>(x) + 4, top, 60, 14, Alignment::Left};
}

const PictureWord kWords[] = {
    // The legend, above the rules of the two hemispheres.
    {"AZ azimut del Sole", 12, 14, 186, 15},
    {"az azimut del Sole rispetto alla perpendicolare al quadrante", 12, 33, 186, 46},
    {"d = declinazione", 12, 82, 186, 15},
    // The two measurements seen from above.
    {"perpendicolare", 289, 1, 100, 13, Alignment::Left, true},
    {"Sole", 201, 169, 60, 14, Alignment::Right},
    {"perpendicolare", 296, 201, 100, 13, Alignment::Left, true},
    {"Sole", 314, 369, 60, 14},
    // The five sign cases.
    Plate(400, 0),
    Perpendicular(400, 0),
    LineEnd("Sole", 457.5, 180.3, true),
    LineEnd("Sud", 545.1, 184.1, false),
    Plate(20, 195),
    Perpendicular(20, 195),
    LineEnd("Sole", 186.1, 365.8, false),
    LineEnd("Sud", 154.4, 383.4, false),
    Plate(400, 195),
    Perpendicular(400, 195),
    LineEnd("Sole", 534.4, 383.4, false),
    LineEnd("Sud", 566.1, 365.8, false),
    Plate(40, 395),
    Perpendicular(40, 395),
    LineEnd("Sole", 192.5, 575.3, false),
    LineEnd("Sud", 100.4, 576.9, true),
    Plate(360, 395),
    Perpendicular(360, 395),
    LineEnd("Sole", 401.4, 563.6, true),
    LineEnd("Sud", 435.6, 583.4, true),
};

// The picture's lettering: bold, the sketches' words a size smaller.
constexpr double kSmallWordPoints = 7.5;

}  // namespace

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
    int index = 0;
    for (const PictureWord& word : kWords) {
        Label& label = lblWord.emplace_back(*this, "lblWord");
        label.setIndex(index++);
        label.setCaption(word.text);
        label.move(word.left * kTwipsPerPixel, word.top * kTwipsPerPixel,
                   word.width * kTwipsPerPixel, word.height * kTwipsPerPixel);
        label.setAlignment(word.alignment);
        label.setFontBold(true);
        if (word.small) {
            label.setFontSize(kSmallWordPoints);
        }
    }
}

void frmInfoDec::Form_Load() {
    dizionario_.TraduciForm(*this, dizionario_.NomeDizionario);
}

void frmInfoDec::placePicture(int top) {
    const int moved = top - Image1.top();
    Image1.setTop(top);
    for (Label& word : lblWord) {
        word.setTop(word.top() + moved);
    }
}

void frmInfoDec::VScroll1_Change() {
    // The window's coordinates are 16-bit: over the bar's range the
    // difference always fits.
    placePicture(static_cast<std::int16_t>(500 - VScroll1.value()));
}

void frmInfoDec::VScroll1_Scroll() {
    VScroll1_Change();
}

}  // namespace merivane
