#pragma once
// Prepares a QMessageBox for the platform's message box and reads its answer,
// kept apart from showing it so the choices can be checked without a modal
// dialog.

#include <QMessageBox>
#include <string>

#include "ui/platform.h"

namespace merivane {

// Text, icon, buttons and title ("" gives programTitle), the box wide enough
// for its whole title. The first button is the default; Escape answers No on a Yes/No box, Cancel
// where there is one, else OK.
void setUpMessageBox(QMessageBox& box, const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title, const std::string& programTitle);

// The answer for the button that closed the box; a box closed any other way
// answers as Escape does.
MsgResult messageBoxResult(const QMessageBox& box, MsgButtons buttons);

}  // namespace merivane
