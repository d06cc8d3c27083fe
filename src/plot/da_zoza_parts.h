#pragma once
// The parts of the plot control (daZoza): its own picture box in the host
// window, the plot picture, the header bar and the panels, each a control of
// the host. daZoza owns them here and names each by reference, so that a
// routine handed the plot draws on it without seeing a control; the plot
// itself, the plot window and the view include this header to reach them.

#include <string>
#include <utility>

#include "plot/da_zoza.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane {

struct daZoza::Parts {
    Parts(Form& host, std::string name) : host_(host), UserControl(host, std::move(name)) {}

    Form& host_;

    // Declared bottom to top: the plot picture lies under the header bar,
    // the scroll bars and the panels.

    // The control itself, as its host places it.
    PictureBox UserControl;

    PictureBox picPlot{host_, "picPlot"};
    Label p_mess{host_, "p_mess"};

    PictureBox picHead{host_, "picHead"};
    Label lblScala{host_, "lblScala"};
    ComboBox cmbScala{host_, "cmbScala"};
    Label Label1{host_, "Label1"};
    Label lblXYval{host_, "lblXYval"};
    Label lblDim{host_, "lblDim"};
    Label lblDimVal{host_, "lblDimVal"};
    CommandButton cmdDim{host_, "cmdDim"};
    CommandButton cmdAssi{host_, "cmdAssi"};
    CommandButton CmdGriglia{host_, "CmdGriglia"};
    CommandButton cmdPulisci{host_, "cmdPulisci"};
    CommandButton cmdStampa{host_, "cmdStampa"};
    CommandButton cmdSave{host_, "cmdSave"};
    CommandButton cmdDxf{host_, "cmdDxf"};
    CommandButton cmdInvX{host_, "cmdInvX"};
    CommandButton cmdInvY{host_, "cmdInvY"};

    ScrollBar VScroll1{host_, "VScroll1", Orientation::Vertical};
    ScrollBar HScroll1{host_, "HScroll1", Orientation::Horizontal};

    // Sheet-size panel.
    PictureBox picDimensioni{host_, "picDimensioni"};
    Label lblDimensioni{host_, "lblDimensioni"};
    Label lblAltezza{host_, "lblAltezza"};
    TextBox txtQH{host_, "txtQH"};
    Label lblLarghezza{host_, "lblLarghezza"};
    TextBox txtQL{host_, "txtQL"};
    CommandButton cmdQAnnulla{host_, "cmdQAnnulla"};
    CommandButton cmdQAggiorna{host_, "cmdQAggiorna"};

    // Axes panel: the origin.
    PictureBox PicAssi{host_, "PicAssi"};
    Label lblAssi{host_, "lblAssi"};
    Label lblX{host_, "lblX"};
    TextBox txtX{host_, "txtX"};
    Label LblY{host_, "LblY"};
    TextBox txtY{host_, "txtY"};
    CommandButton cmdAssiChiudi{host_, "cmdAssiChiudi"};
    CommandButton cmdAssiAgg{host_, "cmdAssiAgg"};

    // Print options panel.
    PictureBox picPrint{host_, "picPrint"};
    Label lblPrint{host_, "lblPrint"};
    OptionButton optAll{host_, "optAll"};
    OptionButton optSelected{host_, "optSelected"};
    CommandButton cmdPCancel{host_, "cmdPCancel"};
    CommandButton cmdPOk{host_, "cmdPOk"};
};

}  // namespace merivane
