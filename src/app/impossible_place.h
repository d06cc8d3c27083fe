#pragma once
// A latitude beyond the poles names no place on the Earth: a typo (95 for
// 59) would draw, report or compute the dial of a place that does not exist,
// or a Qibla line toward a point folded over the pole. Nor does a number
// beyond the range of a double ("1e999"), which no box can hold as a number.
// The main window's runs and the declination board refuse such a latitude
// and tell the user, in the chosen language, which box holds it.

#include "app/dial_inputs.h"
#include "ui/translator.h"

namespace merivane {

class Platform;

// Whether the latitude box names a place: its leading number (degrees, north
// positive) lies from -90 to 90, the poles included. A text with no leading
// number reads 0, the equator, as every box does.
bool IsPlaceLatitude(const BoxNumber& latitude);

// The refusals, in Italian; the dictionary gives them in the chosen
// language. Each names the box that holds the latitude.
inline constexpr char kLatitudeRefused[] = "Latitudine non valida (da -90 a 90 gradi)";
inline constexpr char kQiblaLatitudeRefused[] =
    "Latitudine della Qibla non valida (da -90 a 90 gradi)";

// Tells the user that a latitude names no place: `refusal` (one of the
// above) in a box with its OK button, under the program's title.
void TellLatitudeRefused(Platform& platform, const Translator& translate, const char* refusal);

}  // namespace merivane
