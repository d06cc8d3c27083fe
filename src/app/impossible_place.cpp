/*
 * Tests whether a latitude names a place and picks a run's first refusal. TellRefusal shows that
 * refusal translated, in a warning box.
 */
#include "app/impossible_place.h"

#include <cmath>

#include "ui/platform.h"

namespace merivane {

bool IsPlaceLatitude(const LatitudeBox& latitude) {
    // Both poles pass: 90 is accepted, 90.5 is refused.
    return latitude.readable() && latitude.magnitude() <= 90;
}

bool IsPlaceLatitude(const BoxNumber& latitude) {
    // Rereads the text as a LatitudeBox, so both overloads apply one test.
    return IsPlaceLatitude(LatitudeBox(latitude.text()));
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
