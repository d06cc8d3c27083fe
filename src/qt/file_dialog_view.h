#pragma once
// How the open and save dialogs show the files of a folder: sizes and dates
// in the interface's language (the default locale; Qt's own file model
// writes them in the system's, the C locale on many desktops) and every
// column's title whole in the width of its column.

class QFileDialog;

namespace merivane {

// Call once the dialog is made, before it is shown.
void showFilesInTheInterfacesLanguage(QFileDialog& dialog);

}  // namespace merivane
