#pragma once
// A started application with "Meridiane Universali" ticked and readers for
// what the universal vertical generator draws: the dial points of stored
// segments and dots, and the wall of the dial state as the independent sun
// model sees it; the curve fixture's wide sheet and frame keep the points.

#include <cmath>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "engines/general/curve_fixture.h"
#include "geometry/plane_point.h"
#include "geometry/wall_geometry.h"
#include "engines/vertical/leggi_dati_piana.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

class VerticalDialTest : public CurveTest {
protected:
    static constexpr double kDegree = Pi / 180;

    void SetUp() override {
        CurveTest::SetUp();
        tick(f.CkUNI);  // the inclination becomes 0
        tick(f.ChCentimetro, false);
    }

    // The boxes of the line families the generator draws, with the two
    // numeral boxes.
    std::vector<CheckBox*> families() {
        return {&f.chkOreAstronomiche,
                &f.Ck_DayLightCurves,
                &f.ck_Italiche,
                &f.ck_babiloniche,
                &f.ckTemp,
                &f.ck_Equinoziale,
                &f.ck_Orizzonte,
                &f.ck_Lemniscate,
                &f.ck_Sustilare,
                &f.ck_Triangolo,
                &f.CkQibla,
                &f.ckAlt,
                &f.ckAz,
                &f.ckAsr,
                &f.ckRomani,
                &f.ckArabi};
    }

    // A vertical wall of latitude and declination (degrees) with orthostyle a
    // (metres), read by the snapshot.
    void wall(double latitude, double declination, double a) {
        type({{&f.txtLAT, number(latitude)},
              {&f.txtDec, number(declination)},
              {&f.txtInc, "0"},
              {&f.TxtStilo, number(a)}});
        LeggiDatiPiana(app);
        dati.FattoreUnita = 1;
    }
    // The frame of the chosen lines: x0, x1, y0, y1 in the typed unit.
    void frame(const std::string& x0, const std::string& x1, const std::string& y0,
               const std::string& y1) {
        type({{&f.txtX0, x0}, {&f.txtX1, x1}, {&f.txtY0, y0}, {&f.txtY1, y1}});
    }
    // The wall the dial state holds, for the sun model.
    DialPlane model() const {
        return {dati.LatitudineRad, dati.DeclinazioneRad, 0, dati.Ortostilo * dati.FattoreUnita};
    }

    // A stored segment in dial coordinates (y upwards): the newer end first.
    struct Segment {
        PlanePoint newer, older;
        Rgb colour;
    };
    std::vector<Segment> segmentsOn(const std::string& layer, std::size_t from = 1) const {
        std::vector<Segment> found;
        for (const RecordLinea& r : linesOn(layer, from)) {
            found.push_back({{r.X1, -r.Y1}, {r.X2, -r.Y2}, r.Color});
        }
        return found;
    }
    // The stored dots of a palette colour in dial coordinates.
    std::vector<PlanePoint> dots(int colour) const {
        std::vector<PlanePoint> found;
        for (std::size_t k = 1; k < lists().ListaPunti.size(); ++k) {
            const RecordPunto& p = lists().ListaPunti[k];
            if (p.Color == QBColor(colour)) {
                found.push_back({p.X, -p.Y});
            }
        }
        return found;
    }
    // The number of traced lines among segments drawn one after another: a
    // line goes on while each segment starts where the one before ended.
    static std::size_t lineCount(const std::vector<Segment>& segments) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            count += k == 0 || !(segments[k].older == segments[k - 1].newer);
        }
        return count;
    }

    static std::string number(double x) {
        std::string text = std::to_string(x);
        text.erase(text.find_last_not_of('0') + 1);
        return text;
    }
};

// The curves drawn as points, one family at a time: every line family
// unticked, on the wide sheet and frame, so that every point of interest is
// kept.
class VerticalCurveTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        untickEverything();
        wideSheet();
        wideFrame();
    }
};

}  // namespace merivane::testing
