#pragma once
// What sends a southern maker to the plot window's X-inversion button. A dial
// south of the equator, or a transformed plane whose equivalent wall lies
// south of it, is drawn as its northern twin, which that button mirrors into
// the real dial. The notice before the drawing and the line under every
// table's heading name the button by its caption's translation, so that
// both read as the button does in the chosen language.

#include <string>

namespace merivane {

class RunContext;

// Whether the run's boxes hold a dial drawn as its northern twin: the
// hemisphere DrawnDialLatitude gives is the south. Throws RunTimeError when
// txtLAT holds no number that fits.
bool DrawnAsNorthernTwin(const RunContext& run);

// The message "Esegui" and "Grafica analitica" show before drawing such a
// dial: mirror it with the button once it is drawn.
std::string MirrorDrawingNotice(const RunContext& run);

// The line a table of such a dial prints under its heading: its numbers are
// the twin's, as drawn before the button, and on the mirrored dial every
// abscissa changes sign, the chosen lines' too.
std::string MirrorTableNotice(const RunContext& run);

}  // namespace merivane
