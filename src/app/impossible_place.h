#pragma once
// A latitude beyond the poles names no place on the Earth: a typo (95 for
// 59) would draw, report or compute the dial of a place that does not exist.
// The main window's runs and the declination board refuse it and tell the
// user, in the chosen language.

#include "ui/translator.h"

namespace merivane {

class Platform;

// Whether the latitude (degrees, north positive) names a place: from -90 to
// 90, the poles included.
bool IsPlaceLatitude(double degrees);

// The refusal, in Italian; the dictionary gives it in the chosen language.
inline constexpr char kLatitudeRefused[] = "Latitudine non valida (da -90 a 90 gradi)";

// Tells the user that the latitude names no place: a box with its OK
// button, under the program's title.
void TellLatitudeRefused(Platform& platform, const Translator& translate);

}  // namespace merivane
