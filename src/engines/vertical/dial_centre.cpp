#include "engines/vertical/dial_centre.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

void CentroQuadrante(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const double phi = d.LatitudineRad, D = d.DeclinazioneRad;
    const double a = d.Ortostilo, U = d.FattoreUnita;
    const double c = -std::cos(phi) * std::cos(D);
    if (c == 0) {
        return;
    }
    Attempt([&] { d.CentroX = Checked(U * (std::sin(D) * (std::cos(phi) * Checked(a / c)))); });
    Attempt([&] { d.CentroY = Checked(U * (std::sin(phi) * Checked(-a / c))); });
}

std::optional<PlanePoint> CentreFromStyle(double S, double epsilon, double a) {
    std::optional<PlanePoint> centre;
    Attempt([&] {
        const double tanEpsilon = std::tan(epsilon);
        centre = PlanePoint{Checked(Div(-a * std::sin(S), tanEpsilon)),
                            Checked(Div(a * std::cos(S), tanEpsilon))};
    });
    return centre;
}

}  // namespace merivane
