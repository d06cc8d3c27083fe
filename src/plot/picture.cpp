/*
 * Measures text on a BlankPicture at a fixed 120 twips per character.
 */
#include "plot/picture.h"

#include "runtime/utf8.h"

namespace merivane {

double BlankPicture::textWidth(const std::string& utf8) const {
    return 120.0 * static_cast<double>(utf8Length(utf8));
}

}  // namespace merivane
