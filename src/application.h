#pragma once
// The application: the session with what lives above the program's own
// folder of models, the world outline and the wall-declination board, and
// the one place that wires every subsystem (engines, numerals, reports,
// locations, the board) into the session's windows and services.

#include "app/session.h"
#include "declination/frm_declin.h"
#include "declination/frm_info_dec.h"
#include "locations/world_outline.h"

namespace merivane {

class Application : public Session {
public:
    explicit Application(Platform& platform);

    // The world outline that "Load.." read, for "Plot".
    WorldOutline mondo;
    // The wall-declination board and its instructions.
    merivane::frmInfoDec frmInfoDec{dizionario};
    merivane::frmDeclin frmDeclin{*this, frmInfoDec};
};

}  // namespace merivane
