#include "app/about_box.h"

#include "app/dizionario.h"
#include "ui/platform.h"

namespace merivane {

frmAbout::frmAbout(Dizionario& dizionario, Platform& platform)
    : Form("frmAbout", "About"), dizionario_(dizionario), platform_(platform) {
    setClientSize(5730, 3420);
    setBorder(FormBorder::FixedDialog);
    setPlacement(FormPlacement::CentreOwner);
    Picture1.move(240, 240, 540, 540);
    lblTitle.move(1050, 240, 4440, 480);
    lblTitle.setFontBold(true);
    lblVersion.move(1050, 780, 4440, 225);
    lblDescription.move(1050, 1125, 4440, 1170);
    // The corner label's fixed text is not shown: over the picture's frame
    // it read as a stray number beside the version line.
    Label4.move(0, 0, 330, 195);
    Label4.setCaption("001");
    Label4.setVisible(false);
    // A sunken rule above the button row and a frame around the picture.
    Line1_0.setIndex(0);
    Line1_0.setEnds(84, 2400, 5635, 2400);
    Line1_0.setColour(0x808080);
    Line1_1.setIndex(1);
    Line1_1.setEnds(98, 2415, 5636, 2415);
    Line1_1.setColour(0xFFFFFF);
    Line1_2.setIndex(2);
    Line1_2.setEnds(180, 180, 840, 180);
    Line1_2.setColour(0x808080);
    Line1_3.setIndex(3);
    Line1_3.setEnds(180, 180, 180, 840);
    Line1_3.setColour(0x808080);
    cmdOK.setCaption("OK");
    cmdOK.move(4245, 2625, 1260, 345);
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
}

void frmAbout::cmdOK_Click() {
    unload();
}

void frmAbout::Form_Load() {
    setCaption("About " + platform_.programInfo().title);
    showProgramData();
    dizionario_.TraduciForm(*this, dizionario_.NomeDizionario);
    // The title and version show the program's data, whatever the
    // dictionary says; the description is a sentence, told in the user's
    // language.
    showProgramData();
}

void frmAbout::showProgramData() {
    const ProgramInfo info = platform_.programInfo();
    const std::string version = std::to_string(info.major) + "." + std::to_string(info.minor) +
                                "." + std::to_string(info.revision);
    lblVersion.setCaption("Version " + version);
    lblTitle.setCaption(info.title);
    lblDescription.setCaption(dizionario_.Traduci(info.description));
}

}  // namespace merivane
