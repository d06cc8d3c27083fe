#include "app/impossible_place.h"

#include <cmath>

#include "ui/platform.h"

namespace merivane {

bool IsPlaceLatitude(double degrees) {
    return std::fabs(degrees) <= 90;
}

void TellLatitudeRefused(Platform& platform, const Translator& translate) {
    platform.msgBox(Translated(translate, kLatitudeRefused), MsgButtons::Ok, MsgIcon::Exclamation,
                    "");
}

}  // namespace merivane
