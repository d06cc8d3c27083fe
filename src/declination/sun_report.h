#pragma once
// The report of one computation of the wall-declination board: titled lines
// of the sun's azimuth, the wall's declination, the equation of time, the
// place, the clock times of noon, sunrise and sunset and the sun's data.
// Every label goes through the dictionary; the numbers take the decimal
// separator of the user's locale. With the sun below the horizon the wall's
// line says so in place of a declination: no shadow was there to measure.

#include <string>

#include "declination/wall_declination.h"
#include "ui/translator.h"

namespace merivane {

// Lines end with lineEnd; the text ends with the last sunrise and sunset
// line, or with the notice that the sun does not rise or does not set,
// without a line end.
std::string SunReport(const DeclinationInputs& inputs, const SunAtInstant& sun,
                      const DeclinationSolution& solution, const Translator& translate,
                      char decimalSeparator, const std::string& lineEnd);

}  // namespace merivane
