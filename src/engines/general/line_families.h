#pragma once
// Connects the general generator's line families (day lines, equinoctial
// line, analemma, Italic, Babylonian, temporary and substyle hours) to the
// slots through which the driver calls them.

namespace merivane {

struct Services;

void ConnectLineFamilies(Services& s);

}  // namespace merivane
