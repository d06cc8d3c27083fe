#include "engines/analytic/day_lines.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/analytic/sampling.h"
#include "engines/analytic/wall_canvas.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

struct DayLine {
    double degrees;       // the sun's declination
    int colour;           // palette, latitude not 0
    int colourAtEquator;  // palette, latitude 0
};

// A day line ready to sample: its K and, away from the equator, its conic.
// A declination whose K or conic cannot be formed draws nothing.
struct SampledLine {
    DayLine line;
    std::optional<double> K;
    std::optional<DayConic> conic;
};

std::vector<SampledLine> prepare(const AnalyticWall& wall, std::span<const DayLine> lines) {
    std::vector<SampledLine> prepared;
    for (const DayLine& line : lines) {
        SampledLine sampled{line, std::nullopt, std::nullopt};
        Attempt([&] { sampled.K = KOfDeclination(line.degrees * Pi / 180); });
        if (sampled.K) {
            Attempt([&] { sampled.conic = ConicOfK(wall, *sampled.K); });
        }
        prepared.push_back(sampled);
    }
    return prepared;
}

void sampleAlongX(const RunContext& run, const SubstyleFrame& frame,
                  const std::vector<SampledLine>& lines) {
    // Each abscissa gives up to two dots of each line.
    const double dotsPerAbscissa = 2.0 * static_cast<double>(lines.size());
    ForEachFamilyStep(-1, 1, run.dati.Densita, dotsPerAbscissa, [&](double x) {
        for (const SampledLine& sampled : lines) {
            if (!sampled.conic) {
                continue;
            }
            const Roots ordinates = OrdinatesAt(frame, *sampled.conic, x);
            for (int i = 0; i < ordinates.count; ++i) {
                DotOnWall(run, {x, ordinates.value[i]}, sampled.line.colour);
            }
        }
    });
}

// At the equator, the wall-frame form, the upper dot of each pair first.
void sampleAtEquator(const RunContext& run, const std::vector<SampledLine>& lines) {
    const DatiQuadrante& d = run.dati;
    ForEachStep(-1, 1, 0.0005, [&](double u) {
        const double x = -u;  // the form is sampled in a mirrored abscissa
        for (const SampledLine& sampled : lines) {
            if (!sampled.K) {
                continue;
            }
            const std::optional<double> height =
                EquatorDayLineHeight(*sampled.K, d.DeclinazioneRad, d.Ortostilo, x);
            if (height) {
                DotOnWall(run, {x, *height}, sampled.line.colourAtEquator);
                DotOnWall(run, {x, -*height}, sampled.line.colourAtEquator);
            }
        }
    });
}

void drawDayLines(const RunContext& run, std::span<const DayLine> lines) {
    const DatiQuadrante& d = run.dati;
    const AnalyticWall wall = WallOfRun(d);
    const std::vector<SampledLine> prepared = prepare(wall, lines);
    if (d.LatitudineGradi.onEquator()) {
        sampleAtEquator(run, prepared);
        return;
    }
    std::optional<SubstyleFrame> frame;
    if (Attempt([&] { frame.emplace(wall); })) {
        sampleAlongX(run, *frame, prepared);
    }
}

}  // namespace

void DiurnaDeltaAnalitica(const RunContext& run) {
    const DayLine typed[] = {{run.dati.DeclinazioneSole, 9, 9}};
    drawDayLines(run, typed);
}

void LineeDiurneAnalitica(const RunContext& run) {
    static constexpr DayLine kFixed[] = {{23.45, 15, 2}, {20, 14, 3}, {11.5, 13, 4}};
    drawDayLines(run, kFixed);
}

}  // namespace merivane
