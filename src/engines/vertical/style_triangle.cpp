#include "engines/vertical/style_triangle.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/text_forms.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/vertical_run.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_point.h"
#include "geometry/wall_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// The long triangle: the distance L from the centre to P along the
// substyle, the signed false orthostyle K and the apex A (metres), for the
// style height e (radians).
struct LongTriangle {
    double e = 0, L = 0, K = 0;
    PlanePoint A;
};

// The points of both triangles, metres, y up; a point that overflows is
// missing.
struct TrianglePoints {
    PlanePoint P;
    std::optional<LongTriangle> longOne;
    std::optional<PlanePoint> C, F;
};

class StyleTriangle {
public:
    StyleTriangle(const RunContext& run, VerticalRun& work)
        : run_(run), work_(work), plot_(run.plot) {}

    void draw(const DialInputs& in);

private:
    double U() const { return run_.dati.FattoreUnita; }
    // The polar style runs along the wall: the centre, and the long style
    // through it, lie at infinity.
    bool centreAtInfinity() const {
        return CentreAtInfinity(run_.dati.LatitudineRad, run_.dati.DeclinazioneRad, 0);
    }
    void line(const std::optional<PlanePoint>& from, const std::optional<PlanePoint>& to,
              int colour, const std::string& layer) {
        if (from && to) {
            plot_.xLine(from->X, -from->Y, to->X, -to->Y, QBColor(colour), 1, true, layer);
        }
    }
    void circle(const std::optional<PlanePoint>& centre, double radius, int colour) {
        if (centre) {
            plot_.xCircle(centre->X, -centre->Y, radius, QBColor(colour));
        }
    }
    void point(const std::optional<PlanePoint>& p) {
        if (p) {
            plot_.xPset(p->X, -p->Y, QBColor(12));
        }
    }

    std::optional<LongTriangle> longTriangle(double S, double t);
    void shortTriangle();
    void writeText(const std::string& unit);

    const RunContext& run_;
    VerticalRun& work_;
    daZoza& plot_;
    TrianglePoints points_;
};

std::optional<LongTriangle> StyleTriangle::longTriangle(double S, double t) {
    DatiQuadrante& d = run_.dati;
    std::optional<LongTriangle> triangle;
    Attempt([&] {
        LongTriangle T;
        T.e = ArcSin(-std::cos(d.LatitudineRad) * std::cos(d.DeclinazioneRad));
        work_.dataBlockStyleHeight = T.e;
        if (centreAtInfinity()) {
            return;
        }
        const double distance = Checked(U() * std::fabs(Div(d.Ortostilo, std::tan(T.e))));
        T.L = S + distance;
        T.K = Checked(T.L * std::tan(T.e));
        const int sD = SignOrOne(d.DeclinazioneRad);
        T.A = {Checked(S * std::sin(t) + sD * T.K * std::cos(t)),
               Checked(-S * std::cos(t) + sD * T.K * std::sin(t))};
        triangle = T;
    });
    return triangle;
}

// The centre C and the tip F folded into the wall at right angles to the
// substyle.
void StyleTriangle::shortTriangle() {
    const DatiQuadrante& d = run_.dati;
    const double phi = d.LatitudineRad, D = d.DeclinazioneRad;
    const double aU = d.Ortostilo * U();
    // The wall's side of the equator as the sky takes it: a latitude a
    // residue south of 0 is the equator's wall.
    const int sPhi = run_.sky().hemispheres.boxes(), sD = SignOrOne(D);
    const double t = WallSubstyleAngle(phi, D);
    if (!centreAtInfinity()) {
        Attempt([&] {
            points_.C = PlanePoint{Checked(-sPhi * aU * std::tan(D)),
                                   Checked(Div(sPhi * aU * std::tan(phi), std::cos(D)))};
        });
    }
    Attempt([&] {
        points_.F = PlanePoint{Checked(-sPhi * sD * aU * std::cos(t)),
                               Checked(-sPhi * sD * aU * std::sin(t))};
    });
}

void StyleTriangle::draw(const DialInputs& in) {
    DatiQuadrante& d = run_.dati;
    const std::string unit = SetUnitFactor(run_) == 1 ? " m" : " mm";
    double S = 0;  // metres
    Attempt([&] { S = Checked(in.substyle.value() * U()); });
    const double t = WallSubstyleAngle(d.LatitudineRad, d.DeclinazioneRad);
    points_.P = {S * std::sin(t), -S * std::cos(t)};
    const double radius = U() * d.Ortostilo / 10;
    circle(points_.P, radius, 15);

    points_.longOne = longTriangle(S, t);
    std::optional<PlanePoint> A;
    if (points_.longOne) {
        A = points_.longOne->A;
    }
    circle(A, radius, 12);
    shortTriangle();  // C is needed first by the long style
    line(points_.C, A, 9, "IPOTENUSA_L");
    line(points_.P, A, 9, "FALSO ortostilo");
    line(PlanePoint{0, 0}, points_.P, 9, "CATETO_L");
    Attempt([&] { d.Longitudine = in.longitude.value(); });

    const PlanePoint G{0, 0};
    const int copies = in.alternative.ticked() ? 1 : 2;
    for (int copy = 0; copy < copies; ++copy) {
        point(points_.C);
        point(points_.F);
        line(points_.F, points_.C, 9, "Ipotenusa");
        line(points_.C, G, 14, "Cateto");
    }
    if (copies == 2) {
        circle(points_.C, radius / 10, 12);
        if (points_.C) {
            // Canvas ordinates: from the sheet's top edge to twice the
            // origin's depth below it.
            const double h = plot_.ShiftY();
            plot_.xLine(points_.C->X, -h, points_.C->X, 2 * h, QBColor(8), 1, true, "Mezzogiorno");
        }
    }
    line(points_.F, G, 13, "Ortostilo");
    circle(points_.C, radius / 10, 12);
    writeText(unit);
}

void StyleTriangle::writeText(const std::string& unit) {
    const RunContext& run = run_;
    const double U = this->U();
    // Cut to five decimals in metres, then written in the typed unit.
    auto length = [&run, U, unit](double x) {
        return Plain(run, std::fabs(T5(x)) / U) + unit;
    };
    auto coordinates = [&run, U, unit](PlanePoint p) {
        return Plain(run, T5(p.X) / U) + ", " + Plain(run, T5(p.Y) / U) + unit;
    };
    const std::optional<LongTriangle>& T = points_.longOne;

    BeginTextBlock(run);
    WriteDataRow(run, "TRIANGOLO dello STILO LUNGO", [] { return std::string(); });
    if (T) {
        WriteDataRow(run, "Falso ortostilo = ", [&] { return length(T->K); });
    }
    WriteDataRow(run, "coordinate x, y ", [&] { return coordinates(points_.P); });
    if (T) {
        WriteDataRow(run,
                     "assostilo = ", [&] { return length(Div(T->L, std::cos(T->e))); });
        WriteDataRow(run, "coordinate x, y ", [&] { return coordinates(T->A); });
        WriteDataRow(run,
                     "cateto sottostilo = ", [&] { return length(Div(T->K, std::tan(T->e))); });
    }
    if (points_.C) {
        WriteDataRow(run, "coordinate x, y ", [&] { return coordinates(*points_.C); });
    }
    EndTextBlock(run);
}

}  // namespace

void TriangoloStiloPiana(const RunContext& run, VerticalRun& work) {
    StyleTriangle(run, work).draw(run.in());
}

}  // namespace merivane
