/*
 * Builds the application on its session and connects every subsystem to the session's services and
 * windows, once, in the constructor, so each hook is in place before any window runs.
 */
#include "application.h"

#include "declination/connect.h"
#include "engines/analytic/driver.h"
#include "engines/general/connect.h"
#include "engines/vertical/connect.h"
#include "glyphs/connect.h"
#include "locations/connect.h"
#include "reports/connect.h"
#include "reports/connect_intercept_tables.h"

namespace merivane {

Application::Application(Platform& platform) : Session(platform) {
    ConnectGeneralGenerator(services);
    ConnectVerticalGenerator(services);
    ConnectDeclinationBoard(*this, frmDeclin);
    ConnectHourNumerals(services);
    ConnectZodiac(services);
    ConnectAnalyticEngine(services);
    ConnectDialDataReports(*this);
    ConnectInterceptTables(*this);
    ConnectHourLineReports(*this);
    // The world outline and the board are members, already constructed before this body runs, so
    // they can be handed over here.
    ConnectWorldLocations(services, mondo);
}

}  // namespace merivane
