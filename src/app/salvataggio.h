#pragma once
// Salvataggio: dial documents. A document keeps every text box, check box,
// option button, label and menu entry of MDIForm1 (value, visibility,
// availability) and the plot sheet's size and origin, as tagged elements in
// one quoted field of a Windows-1252 text file:
//
//   <txtLAT visible=true enabled=true>45.74805</txtLAT>   (a line a control)
//   <lblQlat visible=true>Lat.</lblQlat>                   (labels: no enabled)
//   <_QuadranteH> 3</_QuadranteH><_QuadranteL>...<_Shifty> .9</_Shifty>
//
// Check boxes store their state as " 0", " 1", " 2"; option buttons and menu
// check marks "-1" or " 0"; numbers in the number-to-text form. Tags are
// found without regard to case.

#include <string>

namespace merivane {

class Session;
class MDIForm1;
class DocumentElements;

// The control elements of the window, in its control order, each ending its
// line. Double quotes, line breaks, "<" and ">" are dropped from texts and
// captions.
std::string ControlliToTesto(const MDIForm1& form);

// Appends "<_name>value</_name>" (the name trimmed of blanks) to testo and
// returns it.
std::string& AggiungiProprieta(std::string& testo, const std::string& nome,
                               const std::string& valore);

// Writes the document of the present state to the file, whole or not at
// all: a file that cannot be written, or a document that cannot be made,
// keeps its old content, and the failure is shown once. A transformed dial's
// document also keeps the transformed state (transformed_document.h).
void SalvaQuadrante(Session& app, const std::string& fileName);

// Reads the document and applies it: the sheet size and origin to the plot
// control, then the elements to the controls (TestoToControlli). A file that
// cannot be read (only a regular file is opened), that is cut short (no
// closing quote, or a last element without its closing tag), that holds
// more than blanks and line ends after its closing quote, or that holds
// neither a control element nor a property element, is refused with "File
// non riconosciuto!" and changes nothing; returns whether the document was
// applied. The transformed state a document keeps is restored after the
// controls.
bool ApriQuadrante(Session& app, const std::string& fileName);

// Applies each control's element in the window's order: visibility and
// availability when the open tag names them, then the value, which runs the
// control's handler as a user's change would. A control whose element is
// missing is emptied (text, caption, state, selection, check mark); one whose
// value it refuses (a check-box state other than 0, 1 or 2) is left as it is.
// The document's text is spent: the longest value is taken out of it.
void TestoToControlli(MDIForm1& form, DocumentElements&& documento);

// The element of the control: from "<name" up to the first "</name" (both
// searched from the start, case ignored), in the text's own case; "" when the
// end does not come after the start. Each call indexes the text anew: a
// reader that looks up many elements indexes it once (DocumentElements).
std::string EstraiElemento(const std::string& testo, const std::string& nome);
// The same for a property element, "<_name" up to "</_name".
std::string EstraiElementoProprieta(const std::string& testo, const std::string& nome);
// What follows the element's first ">"; the whole element when it has none.
std::string ValoreElemento(const std::string& elemento);
// The value of the property element.
std::string LeggiProprieta(const std::string& testo, const std::string& nome);
std::string LeggiProprieta(const DocumentElements& documento, const std::string& nome);

}  // namespace merivane
