// The compiler answers: double merivane::TypedLatitude::degrees_.* is private within this context
// A member of the latitude box tells north from south by the signed degrees
// of the latitude it reads.
#include "app/sky_key.h"

namespace merivane {

class LatitudeBox {
public:
    int side(const TypedLatitude& latitude) const { return latitude.degrees_ < 0 ? -1 : 1; }
};

}  // namespace merivane
