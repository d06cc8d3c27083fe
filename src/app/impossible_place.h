#pragma once
// A latitude beyond the poles names no place on the Earth: a typo (95 for
// 59) would draw, report or compute the dial of a place that does not exist,
// or a Qibla line toward a point folded over the pole. Nor does any box hold
// a number beyond the range of a double ("1e999"): a run would draw, or
// report, what an earlier value left. The main window's runs and the
// declination board refuse such boxes and tell the user, in the chosen
// language, which box it is.

#include "app/dial_inputs.h"
#include "ui/translator.h"

namespace merivane {

class Platform;

// Whether the latitude box names a place: its leading number (degrees, north
// positive) lies from -90 to 90, the poles included. A text with no leading
// number reads 0, the equator, as every box does.
bool IsPlaceLatitude(const BoxNumber& latitude);

// The refusals of the latitudes, in Italian; the dictionary gives them in
// the chosen language. Each names the box that holds the latitude. The other
// boxes' refusals stand beside their boxes (UnreadableBoxRefusal, and the
// declination board's).
inline constexpr char kLatitudeRefused[] = "Latitudine non valida (da -90 a 90 gradi)";
inline constexpr char kQiblaLatitudeRefused[] =
    "Latitudine della Qibla non valida (da -90 a 90 gradi)";
// The longitude's, which the declination board's longitude shares.
inline constexpr char kLongitudeRefused[] = "Longitudine non valida";

// What refuses a run on the boxes of `in`, in Italian: the first box that
// holds no number, else a latitude that names no place; nullptr when the
// boxes may be run.
const char* RunRefusal(const DialInputs& in);

// Tells the user that a box is refused: `refusal` (one of RunRefusal's) in a
// box with its OK button, under the program's title.
void TellRefusal(Platform& platform, const Translator& translate, const char* refusal);

}  // namespace merivane
