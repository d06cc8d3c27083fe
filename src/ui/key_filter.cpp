/*
 * Turns a typed key into what a numeric box accepts, or 0 after a beep.
 */
#include "ui/key_filter.h"

#include <string_view>

#include "ui/platform.h"

namespace merivane {

int SoloNumeriKey(int keyAscii, Platform& platform) {
    constexpr int kBackspace = 8;
    constexpr std::string_view kAccepted = "0123456789,.-";
    if (keyAscii == kBackspace) {
        return kBackspace;
    }
    // Keys outside 1..127 are refused before the cast, so no wide code can wrap onto an accepted
    // character; 304 would otherwise cast to '0'.
    if (keyAscii <= 0 || keyAscii > 127 ||
        kAccepted.find(static_cast<char>(keyAscii)) == std::string_view::npos) {
        platform.beep();
        return 0;
    }
    if (keyAscii == ',') {
        return '.';
    }
    return keyAscii;
}

}  // namespace merivane
