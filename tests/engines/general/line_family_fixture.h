#pragma once
// A started application with the dial state set as the general generator's
// driver leaves it before the line families, for a plane given in degrees,
// and readers for the lines a family draws: its segments grouped into the
// traced lines, points where a line crosses a given abscissa or ordinate.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "general_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {

class LineFamilyTest : public GeneralDialTest {
protected:
    void SetUp() override {
        GeneralDialTest::SetUp();
        tick(f.ChCentimetro, false);
        dati.FattoreUnita = 1;
        Unsealed(dati.SegnoEmisfero) = 1;
        dati.DifferenzaLongitudine = 0;
        southWall(45);
    }

    // A plane of latitude, declination and inclination in degrees, orthostyle
    // a (metres), seen by the projection and by the hour systems' sunrise:
    // the dial state as the snapshot leaves it, and the latitude box the
    // run takes its real sky from.
    void plane(double latitude, double declination, double inclination, double a = 1) {
        f.txtLAT.setText(Str(latitude));
        dati.LatitudineRad = latitude * Pi / 180;
        dati.LatitudineIniziale = dati.LatitudineRad;
        dati.DeclinazioneRad = declination * Pi / 180;
        dati.InclinazioneRad = inclination * Pi / 180;
        dati.Ortostilo = a;
    }
    void southWall(double latitude) { plane(latitude, 0, 0); }
    // The boxes hold the equivalent wall that "Trasforma" wrote for a plane
    // first entered at `firstLatitude` (degrees), `shift` (radians) of
    // longitude away: the run takes its real sky from that plane.
    void transformedFrom(double firstLatitude, double shift) {
        holdAsTransformed();
        dati.TrasformazioneLetta.latitude = TypedDegrees(firstLatitude);
        dati.LatitudineIniziale = std::fabs(firstLatitude) * Pi / 180;
        dati.DifferenzaLongitudine = shift;
    }

    // Lets every sample through the frame of the chosen lines. The lines
    // traced from the sun still keep only the shadows of suns that light the
    // plane.
    void admitEverything() {
        type(
            {{&f.txtX0, "-1e300"}, {&f.txtX1, "1e300"}, {&f.txtY0, "1e300"}, {&f.txtY1, "-1e300"}});
    }

    // A drawn segment in the plane's frame (y upwards): `to` is the new
    // sample, `from` the one before it.
    struct Segment {
        double fromX, fromY, toX, toY;
    };
    // The segments of a layer from the line numbered `from` on, grouped into
    // runs that each start where the one before ended: one run a traced line
    // while no sample of it is refused.
    std::vector<std::vector<Segment>> runsOn(const std::string& layer, std::size_t from = 1) const {
        std::vector<std::vector<Segment>> runs;
        for (const RecordLinea& r : linesOn(layer, from)) {
            const Segment s{r.X2, -r.Y2, r.X1, -r.Y1};
            if (runs.empty() || runs.back().back().toX != s.fromX ||
                runs.back().back().toY != s.fromY) {
                runs.emplace_back();
            }
            runs.back().push_back(s);
        }
        return runs;
    }

    static double length(const Segment& s) { return std::hypot(s.toX - s.fromX, s.toY - s.fromY); }
    // Where a run first crosses the ordinate Y (metres), by linear
    // interpolation within the crossing segment. Segments longer than
    // `longest` are passed over: a line drawn back from a sample refused far
    // away (on the curve's other branch) crosses anywhere.
    static std::optional<double> abscissaAt(const std::vector<Segment>& run, double Y,
                                            double longest = HUGE_VAL) {
        for (const Segment& s : run) {
            if ((s.fromY - Y) * (s.toY - Y) <= 0 && s.fromY != s.toY && length(s) <= longest) {
                return s.fromX + (Y - s.fromY) * (s.toX - s.fromX) / (s.toY - s.fromY);
            }
        }
        return std::nullopt;
    }
    // Where a run first crosses the abscissa X (metres).
    static std::optional<double> ordinateAt(const std::vector<Segment>& run, double X,
                                            double longest = HUGE_VAL) {
        for (const Segment& s : run) {
            if ((s.fromX - X) * (s.toX - X) <= 0 && s.fromX != s.toX && length(s) <= longest) {
                return s.fromY + (X - s.fromX) * (s.toY - s.fromY) / (s.toX - s.fromX);
            }
        }
        return std::nullopt;
    }

    // The stored lines join real samples: none runs from a sample to itself
    // (a failed sample standing in for the one before it) and none is stored
    // twice in a row (a line traced again at a hour the step did not move).
    // Lines that are not traced samples (frames, axes, horizon) are left out.
    bool storedOnlyRealSegments() const {
        const auto& lines = lists().ListaLinee;
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const RecordLinea r = lines[k];
            if (r.Layer == "Line" || r.Layer == "Cornice") {
                continue;
            }
            if ((r.X1 == r.X2 && r.Y1 == r.Y2) || (k > 1 && r == lines[k - 1])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace merivane::testing
