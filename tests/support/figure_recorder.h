#pragma once
// Recorders in place of the application's figure routines NumeroRomano and
// NumeroArabo: the figures a placement of hour numbers asked for, in order.

#include <string>
#include <vector>

#include "app/run_context.h"
#include "application.h"

namespace merivane::testing {

// A figure the placement asked for.
struct RecordedFigure {
    std::string kind;  // "Roman" or "Arabic"
    double x, y, angle, n;
    int k;
};

// From now on the application's figure routines append to `figures`.
inline void RecordFigures(Application& app, std::vector<RecordedFigure>& figures) {
    app.services.NumeroRomano = [&figures](const RunContext&, double x, double y, double angle, double n,
                                           int k) {
        figures.push_back({"Roman", x, y, angle, n, k});
    };
    app.services.NumeroArabo = [&figures](const RunContext&, double x, double y, double angle, double n,
                                          int k) {
        figures.push_back({"Arabic", x, y, angle, n, k});
    };
}

}  // namespace merivane::testing
