// The plot control's creation, its output targets and its simple properties.

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"

#include "plot/sheet_scale.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/run_time_error.h"
#include "ui/form.h"
#include "ui/key_filter.h"
#include "ui/platform.h"

namespace merivane {

// The reference members bind into *parts_, so parts_ must stay declared before them in the class;
// members are built in declaration order. A null picture is replaced by a BlankPicture here, as in
// setPicture.
daZoza::daZoza(Form& host, Platform& platform, std::unique_ptr<Picture> picture, std::string name)
    : host_(host),
      platform_(platform),
      parts_(std::make_unique<Parts>(host, std::move(name))),
      UserControl(parts_->UserControl),
      picPlot(parts_->picPlot),
      p_mess(parts_->p_mess),
      picHead(parts_->picHead),
      lblScala(parts_->lblScala),
      cmbScala(parts_->cmbScala),
      Label1(parts_->Label1),
      lblXYval(parts_->lblXYval),
      lblDim(parts_->lblDim),
      lblDimVal(parts_->lblDimVal),
      cmdDim(parts_->cmdDim),
      cmdAssi(parts_->cmdAssi),
      CmdGriglia(parts_->CmdGriglia),
      cmdPulisci(parts_->cmdPulisci),
      cmdStampa(parts_->cmdStampa),
      cmdSave(parts_->cmdSave),
      cmdDxf(parts_->cmdDxf),
      cmdInvX(parts_->cmdInvX),
      cmdInvY(parts_->cmdInvY),
      VScroll1(parts_->VScroll1),
      HScroll1(parts_->HScroll1),
      picDimensioni(parts_->picDimensioni),
      lblDimensioni(parts_->lblDimensioni),
      lblAltezza(parts_->lblAltezza),
      txtQH(parts_->txtQH),
      lblLarghezza(parts_->lblLarghezza),
      txtQL(parts_->txtQL),
      cmdQAnnulla(parts_->cmdQAnnulla),
      cmdQAggiorna(parts_->cmdQAggiorna),
      PicAssi(parts_->PicAssi),
      lblAssi(parts_->lblAssi),
      lblX(parts_->lblX),
      txtX(parts_->txtX),
      LblY(parts_->LblY),
      txtY(parts_->txtY),
      cmdAssiChiudi(parts_->cmdAssiChiudi),
      cmdAssiAgg(parts_->cmdAssiAgg),
      picPrint(parts_->picPrint),
      lblPrint(parts_->lblPrint),
      optAll(parts_->optAll),
      optSelected(parts_->optSelected),
      cmdPCancel(parts_->cmdPCancel),
      cmdPOk(parts_->cmdPOk),
      picture_(picture ? std::move(picture) : std::make_unique<BlankPicture>()) {
    layOutParts();
    connectHandlers();
    // Runs last because it writes into the parts (cmbScala, txtX, txtY, the sheet-size labels),
    // which must exist and be laid out first.
    UserControl_Initialize();
}

daZoza::~daZoza() = default;

void daZoza::UserControl_Initialize() {
    // Starts from a fresh State: empty lists, invert factors 1, black background and white picture
    // text colour.
    s_ = State{};
    picPlot.setBackColour(s_.backColour);
    picPlot.setForeColour(s_.picture.foreColour);
    picture_->clear(s_.backColour);

    // The printable page is the paper less 13 mm across and 15 mm down for
    // the margins.
    Printer& printer = platform_.printer();
    // Printer twips over TwipPerMetro give metres. For example, paper 0.297 m high leaves a page
    // 0.282 m high.
    s_.PaginaH = printer.heightTwips() / TwipPerMetro - 0.015;
    s_.PaginaL = printer.widthTwips() / TwipPerMetro - 0.013;
    // The sheet starts as exactly one page cell.
    s_.QuadranteH = s_.PaginaH;
    s_.QuadranteL = s_.PaginaL;

    // The minimum scale depends on the sheet size, so QuadranteH and QuadranteL must be set before
    // this call.
    CaricaComboScala(ScalaMinima(), 1);
    showSheetSize();
    // Each setter also writes its box, so txtX and txtY show 0 from the start.
    setShiftX(0);
    setShiftY(0);
    setScala(1);
    // Leaves the picture as the output with pen width 1.
    setOutputToPRN(false);
}

void daZoza::setPicture(std::unique_ptr<Picture> picture) {
    // picture_ is never null, so Uscita and picture() can dereference it without a check.
    picture_ = picture ? std::move(picture) : std::make_unique<BlankPicture>();
    // A picture given after creation takes picPlot's present size, not its own.
    picture_->resize(picPlot.width(), picPlot.height(), s_.backColour);
    picture_->clear(s_.backColour);
}

void daZoza::setLeft(int twips) {
    UserControl.setLeft(twips);
}

void daZoza::setTop(int twips) {
    UserControl.setTop(twips);
}

void daZoza::setWidth(int twips) {
    // UserControl_Resize runs only when the size really changes; setting the same width again does
    // nothing.
    if (twips != UserControl.width()) {
        UserControl.setWidth(twips);
        UserControl_Resize();
    }
}

void daZoza::setHeight(int twips) {
    if (twips != UserControl.height()) {
        UserControl.setHeight(twips);
        UserControl_Resize();
    }
}

void daZoza::setOutputToPRN(bool blnNewValue) {
    // Only the width of the output being selected is set. Turning printing off leaves
    // s_.printer.drawWidth at 2 and puts the picture back to 1.
    s_.OutputToPRN = blnNewValue;
    if (blnNewValue) {
        s_.printer.drawWidth = 2;
    } else {
        s_.picture.drawWidth = 1;
    }
}

// An origin out of range is refused as a negative sheet size is: the box
// shows the origin kept.
void daZoza::setShiftX(double vNewValue) {
    // When the value is refused, the box is still rewritten, so it shows the kept origin rounded
    // to 5 places rather than the text typed.
    if (OriginInRange(Checked(vNewValue))) {
        s_.ShiftX = vNewValue;
    }
    txtX.setText(StrRounded(s_.ShiftX, 5));
}

void daZoza::setShiftY(double vNewValue) {
    if (OriginInRange(Checked(vNewValue))) {
        s_.ShiftY = vNewValue;
    }
    txtY.setText(StrRounded(s_.ShiftY, 5));
}

void daZoza::setBackColor(Rgb oleBackcolor) {
    s_.backColour = oleBackcolor;
    picPlot.setBackColour(oleBackcolor);
}

void daZoza::setFillColor(Rgb vNewValue) {
    s_.picture.fillColour = vNewValue;
}

void daZoza::setFillStyle(int vNewValue) {
    // The check keeps the cast to int16 within range; 2 to 7 fill like solid.
    if (vNewValue < 0 || vNewValue > 7) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Invalid property value");
    }
    s_.picture.fillStyle = static_cast<std::int16_t>(vNewValue);
}

void daZoza::setForeColor(Rgb vNewValue) {
    s_.picture.foreColour = vNewValue;
    picPlot.setForeColour(vNewValue);
}

int daZoza::InputSoloNumeri(int KeyAscii) {
    return SoloNumeriKey(KeyAscii, platform_);
}

Surface& daZoza::Uscita() {
    // Uscita, uscitaState and the current position all switch on the same OutputToPRN flag. The
    // printer keeps its own text position, while the picture's is held in s_.pictureX and
    // s_.pictureY.
    if (s_.OutputToPRN) {
        return platform_.printer();
    }
    return *picture_;
}

daZoza::OutputState& daZoza::uscitaState() {
    return s_.OutputToPRN ? s_.printer : s_.picture;
}

const daZoza::OutputState& daZoza::uscitaState() const {
    return s_.OutputToPRN ? s_.printer : s_.picture;
}

double daZoza::currentX() const {
    return s_.OutputToPRN ? platform_.printer().currentX() : s_.pictureX;
}

double daZoza::currentY() const {
    return s_.OutputToPRN ? platform_.printer().currentY() : s_.pictureY;
}

void daZoza::setCurrentX(double twips) {
    if (s_.OutputToPRN) {
        platform_.printer().setCurrentX(twips);
    } else {
        s_.pictureX = twips;
    }
}

void daZoza::setCurrentY(double twips) {
    if (s_.OutputToPRN) {
        platform_.printer().setCurrentY(twips);
    } else {
        s_.pictureY = twips;
    }
}

}  // namespace merivane
