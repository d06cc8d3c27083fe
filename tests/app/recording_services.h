#pragma once
// Plugs a recording function into every routine of an application's
// services, so a test can see which routines a command ran, and in what order.

#include <string>
#include <utility>
#include <vector>

#include "app/run_context.h"
#include "app/services.h"
#include "application.h"

namespace merivane::testing {

template <typename Routine>
struct NamedRoutine {
    const char* name;
    Routine Services::*member;
};

inline constexpr NamedRoutine<Services::RunRoutine> kEveryRunRoutine[] = {
    {"GraficaDiretta", &Services::GraficaDiretta},
    {"Piana_Esegui", &Services::Piana_Esegui},
    {"GraficaAnalitica", &Services::GraficaAnalitica},
    {"PosizioneOpzionale", &Services::PosizioneOpzionale},
    {"NumeriRomani", &Services::NumeriRomani},
    {"NumeriArabi", &Services::NumeriArabi},
    {"TrasformaVerticaleEquivalente", &Services::TrasformaVerticaleEquivalente},
    {"DatiFondamentali", &Services::DatiFondamentali},
    {"DatiQuadranteEquivalente", &Services::DatiQuadranteEquivalente},
    {"TabellaOrarieInclinato", &Services::TabellaOrarieInclinato},
    {"TabellaOrarieVerticale", &Services::TabellaOrarieVerticale},
    {"TabellaOrarieLatZero", &Services::TabellaOrarieLatZero},
    {"TabellaTrigonometriaSferica", &Services::TabellaTrigonometriaSferica},
    {"TabellaGeometriaAnalitica", &Services::TabellaGeometriaAnalitica},
    {"CoordinateLineeDiurne", &Services::CoordinateLineeDiurne},
    {"CoordinateItaliche", &Services::CoordinateItaliche},
    {"CoordinateBabiloniche", &Services::CoordinateBabiloniche},
    {"CoordinateTemporarie", &Services::CoordinateTemporarie},
    {"CaricaMondo", &Services::CaricaMondo},
    {"DisegnaMondo", &Services::DisegnaMondo},
    {"CittaSulQuadrante", &Services::CittaSulQuadrante},
};

inline constexpr NamedRoutine<Services::Routine> kEveryShellRoutine[] = {
    {"showAbout", &Services::showAbout},
    {"showDeclinationBoard", &Services::showDeclinationBoard},
    {"showNotice", &Services::showNotice},
    {"CaricaParametri", &Services::CaricaParametri},
    {"SalvaParametri", &Services::SalvaParametri},
};

// The names of the routines run, in order. A test may replace one routine
// after record() to give it behaviour; calling `log` keeps it in the record.
class ServiceLog {
public:
    void record(Application& app) {
        for (const auto& routine : kEveryRunRoutine) {
            const std::string name = routine.name;
            app.services.*routine.member = [this, name](const RunContext&) { calls.push_back(name); };
        }
        for (const auto& routine : kEveryShellRoutine) {
            const std::string name = routine.name;
            app.services.*routine.member = [this, name](Session&) { calls.push_back(name); };
        }
    }
    void log(std::string name) { calls.push_back(std::move(name)); }

    std::vector<std::string> calls;
};

}  // namespace merivane::testing
