/*
 * Converts between decimal and sexagesimal degrees for the declination board, and filters the keys
 * typed into its angle boxes.
 */
#include "declination/angle_conversions.h"

#include <cmath>
#include <string_view>

#include "runtime/angle_helpers.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

constexpr int kBackspace = 8;

}  // namespace

void GradiDecToSex(double v, double& gradi, double& primi, double& secondi) {
    // The magnitude is split, so cutting down works the same on both sides of zero; the sign then
    // goes onto each part, so -10.1 gives -10, -5 and seconds a hair above -60.
    const Sexagesimal parts = SplitSexagesimal(std::fabs(v));
    const double sign = v < 0 ? -1 : 1;
    gradi = parts.whole * sign;
    primi = parts.minutes * sign;
    secondi = parts.seconds * sign;
}

std::string GradiSexToDec(const std::string& segno, double gradi, double primi, double secondi) {
    const std::string prefix = segno == "+" ? "" : segno;
    return prefix + Format((gradi + primi / 60) + secondi / 3600, "0.00000");
}

int SoloNumeri(int keyAscii, bool segniAmmessi) {
    if (keyAscii == kBackspace) {
        return keyAscii;
    }
    const std::string_view allowed = segniAmmessi ? "0123456789.+-" : "0123456789.";
    // The range check keeps the cast to char from turning codes beyond one byte into listed
    // characters.
    const bool listed = keyAscii > 0 && keyAscii < 256 &&
                        allowed.find(static_cast<char>(keyAscii)) != std::string_view::npos;
    return listed ? keyAscii : 0;
}

}  // namespace merivane
