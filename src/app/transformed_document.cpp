#include "app/transformed_document.h"

#include <iterator>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/document_elements.h"
#include "app/salvataggio.h"
#include "geometry/hemisphere.h"
#include "geometry/numerics.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"

namespace merivane {

// A document's key: it keeps and restores the transformed state whole.
class TransformedDocumentKeeper {
public:
    static SkyKey key() { return {}; }
};

namespace {

// Present, with the value 1, in the document of a transformed dial.
constexpr const char* kTransformed = "QuadranteTrasformato";
constexpr const char* kHorizontal = "TrasformatoOrizzontale";

// A kept value by the name of its property element (no name begins with
// another's, as the element search takes the first match of a name's
// start).
struct KeptValue {
    const char* name;
    double& (*of)(DatiQuadrante&);
};

// clang-format off
constexpr KeptValue kKept[] = {
    {"LatitudineInizialeRad", [](DatiQuadrante& d) -> double& { return d.LatitudineIniziale; }},
    {"DeclinazioneInizialeRad", [](DatiQuadrante& d) -> double& { return d.DeclinazioneIniziale; }},
    {"InclinazioneInizialeRad", [](DatiQuadrante& d) -> double& { return d.InclinazioneIniziale; }},
    {"InclinazioneInizialeGradi",
     [](DatiQuadrante& d) -> double& { return d.InclinazioneInizialeGradi; }},
    {"LongitudineIniziale", [](DatiQuadrante& d) -> double& { return d.LongitudineIniziale; }},
    {"DifferenzaLongitudine", [](DatiQuadrante& d) -> double& { return d.DifferenzaLongitudine; }},
    {"InclinazioneCopia",
     [](DatiQuadrante& d) -> double& {
         return d.InclinazioneCopia.get(TransformedDocumentKeeper::key());
     }},
    {"LongitudineEquivalente",
     [](DatiQuadrante& d) -> double& { return d.LongitudineEquivalente; }},
    {"ScrittaLatitudine",
     [](DatiQuadrante& d) -> double& {
         return d.TrasformazioneScritta.latitude.degrees(TransformedDocumentKeeper::key());
     }},
    {"ScrittaDeclinazione",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneScritta.declination; }},
    {"ScrittaInclinazione",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneScritta.inclination; }},
    {"ScrittaLongitudine",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneScritta.longitude; }},
    {"LettaLatitudine",
     [](DatiQuadrante& d) -> double& {
         return d.TrasformazioneLetta.latitude.degrees(TransformedDocumentKeeper::key());
     }},
    {"LettaDeclinazione",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneLetta.declination; }},
    {"LettaInclinazione",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneLetta.inclination; }},
    {"LettaLongitudine",
     [](DatiQuadrante& d) -> double& { return d.TrasformazioneLetta.longitude; }},
};
// clang-format on

// The equivalent wall exactly as the transformation computed it, where it
// kept one; the horizon only where the wall has one.
constexpr const char* kExactLatitude = "EsattaLatitudine";
constexpr const char* kExactDeclination = "EsattaDeclinazione";
constexpr const char* kExactHorizon = "EsattaOrizzonte";
constexpr const char* kExactHemisphere = "EsattaEmisfero";

void appendExactWall(std::string& testo, const DatiQuadrante& dati) {
    const std::optional<DatiQuadrante::ExactWall>& exact =
        dati.TrasformazioneEsatta.get(TransformedDocumentKeeper::key());
    if (!exact) {
        return;
    }
    const DatiQuadrante::ExactWall& wall = *exact;
    AggiungiProprieta(testo, kExactLatitude, ExactStr(wall.latitude));
    AggiungiProprieta(testo, kExactDeclination, ExactStr(wall.declination));
    if (wall.horizon) {
        AggiungiProprieta(testo, kExactHorizon, ExactStr(*wall.horizon));
    }
    AggiungiProprieta(testo, kExactHemisphere, Str(wall.hemisphere));
}

// A wall whose latitude or declination is missing or unreadable is no exact
// wall: the snapshots then take the boxes' own values, as before the exact
// wall was kept. A document written before the wall's angles were taken at
// the whole degree they stand for gets them so taken here; one written before
// the hemisphere was kept has it in that latitude, as it was drawn then.
std::optional<DatiQuadrante::ExactWall> readExactWall(const DocumentElements& documento) {
    std::optional<DatiQuadrante::ExactWall> wall;
    Attempt([&] {
        const std::string_view latitude = documento.property(kExactLatitude);
        const std::string_view declination = documento.property(kExactDeclination);
        if (latitude.empty() || declination.empty()) {
            return;
        }
        DatiQuadrante::ExactWall read{WholeDegreesWhereResidue(Val(ElementValue(latitude))),
                                      WholeDegreesWhereResidue(Val(ElementValue(declination))),
                                      {}};
        const std::string_view horizon = documento.property(kExactHorizon);
        if (!horizon.empty()) {
            read.horizon = Val(ElementValue(horizon));
        }
        const std::string_view hemisphere = documento.property(kExactHemisphere);
        read.hemisphere = hemisphere.empty() ? HemisphereOfLatitude(read.latitude)
                                             : KeptWallHemisphere(read.latitude, read.declination,
                                                                  Val(ElementValue(hemisphere)));
        wall = read;
    });
    return wall;
}

}  // namespace

void AppendTransformedState(std::string& testo, const DatiQuadrante& dati) {
    if (dati.QuadranteTrasformato != 1) {
        return;
    }
    DatiQuadrante kept = dati;
    AggiungiProprieta(testo, kTransformed, Str(1));
    const SkyKey key = TransformedDocumentKeeper::key();
    AggiungiProprieta(testo, kHorizontal, Str(dati.TrasformatoOrizzontale.get(key)));
    for (const KeptValue& value : kKept) {
        AggiungiProprieta(testo, value.name, ExactStr(value.of(kept)));
    }
    appendExactWall(testo, dati);
}

std::optional<KeptTransformation> ReadTransformedState(const DocumentElements& documento) {
    double transformed = 0;
    Attempt([&] { transformed = Val(LeggiProprieta(documento, kTransformed)); });
    if (transformed != 1) {
        return std::nullopt;
    }
    KeptTransformation kept;
    for (const KeptValue& value : kKept) {
        std::optional<double>& read = kept.values.emplace_back();
        Attempt([&] { read = Val(LeggiProprieta(documento, value.name)); });
    }
    Attempt([&] { kept.horizontal = Val(LeggiProprieta(documento, kHorizontal)) == 1; });
    kept.exactWall = readExactWall(documento);
    return kept;
}

void ApplyTransformedState(const KeptTransformation& kept, DatiQuadrante& dati) {
    const SkyKey key = TransformedDocumentKeeper::key();
    for (std::size_t i = 0; i < std::size(kKept) && i < kept.values.size(); ++i) {
        if (kept.values[i]) {
            kKept[i].of(dati) = *kept.values[i];
        }
    }
    if (kept.horizontal) {
        dati.TrasformatoOrizzontale.get(key) = *kept.horizontal;
    }
    dati.TrasformazioneEsatta.get(key) = kept.exactWall;
    dati.QuadranteTrasformato = 1;
    dati.Longitudine = dati.LongitudineEquivalente;
}

}  // namespace merivane
