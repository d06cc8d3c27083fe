#pragma once
// The floor of a run: what no run of the dial can do without. It makes each
// distinct sample computation of the run once, through the functions each
// engine samples with and with the same arguments (a computation the run
// made twice, with the same arguments, counts once), and stores as many
// records as the run stored:
//   - a sun of the general generator: its hour angle where a line finds it
//     by its hour system, altitude or azimuth (SemiDiurnalArc, a value of
//     the day alone, once a declination; HourAngleAtAltitude,
//     HourAngleAtAzimuth) and its projection onto the plane the dial state
//     holds (ProiezioneSole, or LitProiezioneSole where the line keeps only
//     the suns that light the plane);
//   - a sun of the universal vertical generator, by its azimuth and altitude
//     (VerticalProjection, WallPoint);
//   - a sample of the analytic engine: the ordinates of a day-line conic
//     (OrdinatesAt), and each dot (DotOnWall) taken to the wall from the
//     substyle frame (SubstyleFrame::toWall), as the lines of the hour
//     systems are;
//   - each point, line and figure stored, and its entry in the draw order,
//     written as the display lists keep them into arrays that already have
//     their room (a run after "Clear" keeps the lists' room too).
// The benchmark logs the calls by wrapping those functions' symbols
// (bench/CMakeLists.txt); the repeated ones are dropped before the floor is
// timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/dati_quadrante.h"
#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/general/projection.h"
#include "geometry/azimuth_geometry.h"
#include "geometry/lit_side.h"
#include "geometry/sun_geometry.h"
#include "geometry/vertical_projection.h"
#include "plot/display_lists.h"
#include "runtime/run_time_error.h"

namespace merivane::bench {

// The sample computations of a run, with their arguments.
struct SampleLog {
    struct Projection {
        double latitude, declination, inclination, style, unit;  // the plane
        double d, t;
    };
    struct AltitudeHour {
        double phi, delta, h;
    };
    struct AzimuthHour {
        double phi, pivot, delta;
    };
    struct WallSunCall {
        double phi, D, d, t, a, U;
        QuadrantRule rule;
    };
    struct WallPointCall {
        double A, h, D, a, U;
    };
    struct OrdinatesCall {
        SubstyleFrame frame;
        DayConic conic;
        double x;
        RootOrder order;
    };
    std::vector<Projection> projections;
    struct LitProjection {
        Projection projection;
        LitSide side;
    };
    std::vector<LitProjection> litProjections;
    std::vector<std::pair<double, double>> semiDiurnal;  // phi, delta
    std::vector<AltitudeHour> altitudeHours;
    std::vector<AzimuthHour> azimuthHours;
    std::vector<WallSunCall> wallSuns;
    std::vector<WallPointCall> wallPoints;
    std::vector<OrdinatesCall> ordinates;
    std::vector<PlanePoint> dots;

    std::size_t size() const {
        return projections.size() + litProjections.size() + semiDiurnal.size() +
               altitudeHours.size() + azimuthHours.size() + wallSuns.size() + wallPoints.size() +
               ordinates.size() + dots.size();
    }
};

// The calls once each: a call whose arguments (key(call), an array of
// numbers, compared bit for bit) another call already had is dropped.
template <class Call, class Key>
std::vector<Call> Distinct(const std::vector<Call>& calls, Key key) {
    using Bits = decltype(key(calls.front()));
    std::vector<std::pair<Bits, std::size_t>> keyed;
    keyed.reserve(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        keyed.emplace_back(key(calls[i]), i);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<Call> distinct;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i == 0 || keyed[i].first != keyed[i - 1].first) {
            distinct.push_back(calls[keyed[i].second]);
        }
    }
    return distinct;
}

// The bits of numbers, as Distinct compares them.
template <class... Numbers>
std::array<std::uint64_t, sizeof...(Numbers)> BitsOf(Numbers... numbers) {
    return {std::bit_cast<std::uint64_t>(static_cast<double>(numbers))...};
}

// The log with each distinct call once.
inline SampleLog DistinctCalls(const SampleLog& log) {
    const auto plane = [](const SampleLog::Projection& p) {
        return BitsOf(p.latitude, p.declination, p.inclination, p.style, p.unit, p.d, p.t);
    };
    const auto conic = [](const DayConic& c) { return BitsOf(c.K, c.A, c.L, c.P, c.Q, c.R); };
    const auto frame = [](const SubstyleFrame& f) { return BitsOf(f.c0(), f.sinSD(), f.cosSD()); };
    SampleLog distinct;
    distinct.projections = Distinct(log.projections, plane);
    distinct.litProjections = Distinct(log.litProjections, [&](const SampleLog::LitProjection& c) {
        const LitSide& side = c.side;
        return std::pair(plane(c.projection),
                         BitsOf(side.horizon.has_value(), side.horizon.value_or(0), side.mirror,
                                side.litAboveHorizon));
    });
    distinct.semiDiurnal = Distinct(log.semiDiurnal, [](const std::pair<double, double>& c) {
        return BitsOf(c.first, c.second);
    });
    distinct.altitudeHours = Distinct(log.altitudeHours, [](const SampleLog::AltitudeHour& c) {
        return BitsOf(c.phi, c.delta, c.h);
    });
    distinct.azimuthHours = Distinct(log.azimuthHours, [](const SampleLog::AzimuthHour& c) {
        return BitsOf(c.phi, c.pivot, c.delta);
    });
    distinct.wallSuns = Distinct(log.wallSuns, [](const SampleLog::WallSunCall& c) {
        return BitsOf(c.phi, c.D, c.d, c.t, c.a, c.U, static_cast<int>(c.rule));
    });
    distinct.wallPoints = Distinct(log.wallPoints, [](const SampleLog::WallPointCall& c) {
        return BitsOf(c.A, c.h, c.D, c.a, c.U);
    });
    distinct.ordinates = Distinct(log.ordinates, [&](const SampleLog::OrdinatesCall& c) {
        return std::tuple(frame(c.frame), conic(c.conic), BitsOf(c.x, static_cast<int>(c.order)));
    });
    distinct.dots = Distinct(log.dots, [](const PlanePoint& p) { return BitsOf(p.X, p.Y); });
    return distinct;
}

// The items a run stored.
struct StoredCounts {
    std::size_t points = 0, lines = 0, figures = 0;
    std::size_t items() const { return points + lines + figures; }
};

class RunFloor {
public:
    // The floor's arrays are made, and touched, before it is timed.
    RunFloor(const SampleLog& log, const StoredCounts& stored)
        : log_(DistinctCalls(log)),
          results_(log_.size()),
          points_(stored.points),
          lines_(stored.lines),
          figures_(stored.figures),
          order_(stored.items()) {}

    // The floor's work, its results kept from the optimiser.
    void run() {
        std::size_t at = 0;
        const auto replay = [&](const auto& calls, auto&& compute) {
            for (const auto& call : calls) {
                try {
                    results_[at] = compute(call);
                } catch (const RunTimeError&) {
                    results_[at] = PlanePoint{};
                }
                ++at;
            }
        };
        DatiQuadrante dati;
        replay(log_.projections, [&](const SampleLog::Projection& c) {
            dati.LatitudineRad = c.latitude;
            dati.DeclinazioneRad = c.declination;
            dati.InclinazioneRad = c.inclination;
            dati.Ortostilo = c.style;
            dati.FattoreUnita = c.unit;
            return ProiezioneSole(dati, c.d, c.t);
        });
        replay(log_.litProjections, [&](const SampleLog::LitProjection& c) {
            const SampleLog::Projection& p = c.projection;
            dati.LatitudineRad = p.latitude;
            dati.DeclinazioneRad = p.declination;
            dati.InclinazioneRad = p.inclination;
            dati.Ortostilo = p.style;
            dati.FattoreUnita = p.unit;
            return LitProiezioneSole(dati, c.side, p.d, p.t).value_or(PlanePoint{});
        });
        replay(log_.semiDiurnal, [](const std::pair<double, double>& c) {
            return PlanePoint{SemiDiurnalArc(c.first, c.second).value_or(0), 0};
        });
        replay(log_.altitudeHours, [](const SampleLog::AltitudeHour& c) {
            return PlanePoint{HourAngleAtAltitude(c.phi, c.delta, c.h).value_or(0), 0};
        });
        replay(log_.azimuthHours, [](const SampleLog::AzimuthHour& c) {
            return PlanePoint{HourAngleAtAzimuth(c.phi, c.pivot, c.delta).value_or(0), 0};
        });
        replay(log_.wallSuns, [](const SampleLog::WallSunCall& c) {
            return VerticalProjection(c.phi, c.D, c.d, c.t, c.a, c.U, c.rule).point;
        });
        replay(log_.wallPoints, [](const SampleLog::WallPointCall& c) {
            return WallPoint(c.A, c.h, c.D, c.a, c.U);
        });
        replay(log_.ordinates, [](const SampleLog::OrdinatesCall& c) {
            const Roots roots = OrdinatesAt(c.frame, c.conic, c.x, c.order);
            return PlanePoint{roots.value[0], roots.value[1]};
        });
        std::optional<SubstyleFrame> frame;
        if (!log_.ordinates.empty()) {
            frame = log_.ordinates.front().frame;
        }
        replay(log_.dots, [&](const PlanePoint& p) {
            return frame ? frame->toWall({p.Y, p.X}) : p;
        });
        store();
        benchmark::DoNotOptimize(results_.data());
        benchmark::ClobberMemory();
    }

private:
    // Each stored item's record, its numbers taken from the samples.
    void store() {
        const auto from = [&](std::size_t i) {
            return results_.empty() ? PlanePoint{} : results_[i % results_.size()];
        };
        std::size_t entry = 0;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const PlanePoint p = from(i);
            points_[i] = stored::Point{p.X, -p.Y, 4, 1, ItemKind::Point};
            order_[entry++] = ItemKind::Point;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const PlanePoint p = from(i), q = from(i + 1);
            lines_[i] = stored::Line{p.X, -p.Y, q.X, -q.Y, 4, 1, 1, ItemKind::Line};
            order_[entry++] = ItemKind::Line;
        }
        for (std::size_t i = 0; i < figures_.size(); ++i) {
            const PlanePoint p = from(i);
            figures_[i] = stored::Figure{};
            figures_[i].R1 = p.X;
            figures_[i].R2 = -p.Y;
            order_[entry++] = ItemKind::Circle;
        }
        benchmark::DoNotOptimize(points_.data());
        benchmark::DoNotOptimize(lines_.data());
        benchmark::DoNotOptimize(figures_.data());
        benchmark::DoNotOptimize(order_.data());
    }

    const SampleLog log_;
    std::vector<PlanePoint> results_;
    std::vector<stored::Point> points_;
    std::vector<stored::Line> lines_;
    std::vector<stored::Figure> figures_;
    std::vector<ItemKind> order_;
};

}  // namespace merivane::bench
