#pragma once
// The bindings of each kind of control, made by makeControlBinding. The
// widget each one shows is chosen when the view is built: a text box's
// multi-line and a check box's graphical look are design-time choices.

#include <memory>

#include "qt/control_widgets.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane {

// QLineEdit, or QPlainTextEdit for a multi-line box. Typed characters go
// through TextBox::typeKey; pastes, cuts and deletes through userSetText.
std::unique_ptr<ControlBinding> makeTextBoxBinding(TextBox& box, ControlHost& host);
// QCheckBox (tristate display of greyed), or a checkable QPushButton when
// graphical.
std::unique_ptr<ControlBinding> makeCheckBoxBinding(CheckBox& box, ControlHost& host);
// QRadioButton that leaves grouping to the model.
std::unique_ptr<ControlBinding> makeOptionButtonBinding(OptionButton& button, ControlHost& host);
// QPushButton; one tall enough for two lines wraps a caption too long for
// one.
std::unique_ptr<ControlBinding> makeCommandButtonBinding(CommandButton& button, ControlHost& host);
// QComboBox, editable for a drop-down combo.
std::unique_ptr<ControlBinding> makeComboBoxBinding(ComboBox& box, ControlHost& host);
std::unique_ptr<ControlBinding> makeScrollBarBinding(ScrollBar& bar, ControlHost& host);
// QLabel: wraps when tall enough for two lines, elides only when even the
// smallest legible font does not fit in the part of it that shows.
std::unique_ptr<ControlBinding> makeLabelBinding(Label& label, ControlHost& host);
// QGroupBox holding the frame's controls.
std::unique_ptr<ControlBinding> makeFrameBinding(Frame& frame, ControlHost& host);
// QFrame holding the picture box's controls (inside its border, which clips
// them), docked along an edge when asked.
std::unique_ptr<ControlBinding> makePictureBoxBinding(PictureBox& box, ControlHost& host);
std::unique_ptr<ControlBinding> makeLineBinding(Line& line, ControlHost& host);
// QLabel with the picture at its natural size.
std::unique_ptr<ControlBinding> makeImageBinding(Image& image, ControlHost& host);

}  // namespace merivane
