#pragma once
// frmInfoDec, the instructions of the wall-declination board: one fixed
// picture that explains how a wall's declination follows from the sun's
// azimuth measured against the wall, taller than the window and moved by the
// scroll bar beside it. The picture holds the drawing, the symbols and the
// formulas; its words are labels laid over it, translated with the window
// like any caption, which move with the picture. Closed with the window's
// close box; each opening starts again at the top.

#include <deque>

#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

namespace merivane {

class Dizionario;

class frmInfoDec : public Form {
public:
    // The instruction picture (640 x 600 pixels) among the program's own
    // resources.
    static constexpr const char* kPicture = ":/images/declination_instructions.png";

    explicit frmInfoDec(Dizionario& dizionario);

    Image Image1{*this, "Image1"};
    ScrollBar VScroll1{*this, "VScroll1", Orientation::Vertical};
    // The picture's words, the control array "lblWord", in the interface's
    // own language.
    std::deque<Label> lblWord;

    // The picture's top edge follows the bar: 500 - value twips, so the
    // bar's lowest value shows the picture's top.
    void VScroll1_Change();
    void VScroll1_Scroll();

protected:
    void Form_Load() override;

private:
    // Puts the picture's top edge at top (twips) and its words with it.
    void placePicture(int top);

    Dizionario& dizionario_;
};

}  // namespace merivane
