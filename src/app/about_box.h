#pragma once
// frmAbout, the About box: the program's title, version and description from
// its own version data beside a picture, closed with OK (Enter or Escape).
// The window is translated as it loads; the title and the version show the
// program's data as they stand, and the description, written in the
// interface's own language, Italian, speaks the chosen language.

#include <string>

#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/line.h"

namespace merivane {

class Dizionario;
class Platform;

class frmAbout : public Form {
public:
    frmAbout(Dizionario& dizionario, Platform& platform);

    PictureBox Picture1{*this, "Picture1"};
    Label lblTitle{*this, "lblTitle"};
    Label lblVersion{*this, "lblVersion"};
    Label lblDescription{*this, "lblDescription"};
    Label Label4{*this, "Label4"};
    Line Line1_0{*this, "Line1"};
    Line Line1_1{*this, "Line1"};
    Line Line1_2{*this, "Line1"};
    Line Line1_3{*this, "Line1"};
    CommandButton cmdOK{*this, "cmdOK"};

    // Closes the box; the next show loads it afresh.
    void cmdOK_Click();

protected:
    void Form_Load() override;

private:
    void showProgramData();

    Dizionario& dizionario_;
    Platform& platform_;
};

}  // namespace merivane
