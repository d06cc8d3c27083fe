#include "app/impossible_place.h"

#include <cmath>

#include "ui/platform.h"

namespace merivane {

bool IsPlaceLatitude(const BoxNumber& latitude) {
    return latitude.readable() && std::fabs(latitude.value()) <= 90;
}

const char* RunRefusal(const DialInputs& in) {
    if (const char* unreadable = UnreadableBoxRefusal(in)) {
        return unreadable;
    }
    return IsPlaceLatitude(in.latitude) ? nullptr : kLatitudeRefused;
}

void TellRefusal(Platform& platform, const Translator& translate, const char* refusal) {
    platform.msgBox(Translated(translate, refusal), MsgButtons::Ok, MsgIcon::Exclamation, "");
}

}  // namespace merivane
