#pragma once
// Connects the world locations to the application: "Load..", "Plot" and "P"
// with "F" ticked reach the outline loader, the outline drawing and the
// built-in places, and the optional sun position reaches the star marker,
// through the application's services.

namespace merivane {

struct Services;
struct WorldOutline;

// The outline loaded is kept in `outline`, which outlives the session.
void ConnectWorldLocations(Services& services, WorldOutline& outline);

}  // namespace merivane
