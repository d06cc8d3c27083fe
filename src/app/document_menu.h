#pragma once
// The File menu of the main window: "Apri" opens a dial document, draws it and
// names the plot window after it; "Salva" saves the present dial. Both use the
// platform's file dialogs for "*.mvd", opening in the program's folder.

namespace merivane {

class Session;

// With a document open (the plot window's caption), asks first whether to
// close it; No ends the command. Then the open dialog; Cancel ends it. A
// document that is applied is drawn ("Esegui") and its file name, without
// the folder, becomes the plot window's caption; a refused file changes
// nothing. The marks its boxes set off as they are applied (the numerals,
// "P") are placed once it is drawn, on its drawing, as the user's clicks on
// those boxes after it would place them; where "Esegui" draws nothing of it
// they place nothing. A document whose latitude names no place fills the
// boxes, so that the box the refusal names can be mended, but draws nothing
// and leaves the caption: the caption and the drawing still tell the last
// dial drawn.
void mnuApri_Click(Session& app);

// The save dialog, then the document written to the chosen file (an existing
// one is replaced without a question). Cancel writes nothing.
void mnuSalva_Click(Session& app);

}  // namespace merivane
