#pragma once
// What sends a southern maker to the plot window's X-inversion button. A dial
// drawn as its northern twin (RunContext::hemispheres: a dial south of the
// equator, a transformed plane whose equivalent wall lies south of it, a
// southern place's level plane after "Trasforma") is mirrored into the real
// dial by that button. The notice before the drawing and the line under every
// table's heading name the button by its caption's translation, so that
// both read as the button does in the chosen language.

#include <string>

namespace merivane {

class RunContext;

// The X-inversion button's caption as it reads in the chosen language: the
// name the notices give the button, which no line of a notice breaks.
std::string MirrorButtonCaption(const RunContext& run);

// The message "Esegui" and "Grafica analitica" show before drawing such a
// dial: mirror it with the button once it is drawn.
std::string MirrorDrawingNotice(const RunContext& run);

// The line a table of such a dial prints under its heading: its numbers are
// the twin's, as drawn before the button, and on the mirrored dial every
// abscissa changes sign, the chosen lines' too.
std::string MirrorTableNotice(const RunContext& run);

}  // namespace merivane
