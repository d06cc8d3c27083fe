/*
 * Draws the axes and the four chosen reference lines and writes their labels. DrawReferenceLines
 * converts each box to metres once and returns them. LabelReferenceLines uses those values, so it
 * must follow DrawReferenceLines in the same run. A value left empty by an unreadable box is
 * skipped by both.
 */
#include "engines/general/reference_lines.h"

#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

std::optional<double> metres(const BoxNumber& number, double unitFactor) {
    std::optional<double> v;
    // A box that cannot be read, or a product that fails, leaves v empty inside Attempt.
    Attempt([&] { v = number.value() * unitFactor; });
    return v;
}

}  // namespace

void DrawAxes(const RunContext& run, const DialInputs& in) {
    const DatiQuadrante& d = run.dati;
    if (!in.axes.ticked()) {
        return;
    }
    daZoza& plot = run.plot;
    plot.xLine(-d.PlotShiftX, 0, d.PlotShiftX, 0, QBColor(15));
    // The vertical axis spans twice the shift each way about the origin.
    plot.xLine(0, -2 * d.PlotShiftY, 0, 2 * d.PlotShiftY, QBColor(15));
}

ReferenceLines DrawReferenceLines(const RunContext& run, const DialInputs& in) {
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    ReferenceLines lines;
    auto horizontal = [&](const std::optional<double>& v, int colour) {
        if (v) {
            // Canvas y runs down, so the ordinate is negated: y0 = 0.5 m lies at canvas -0.5.
            plot.xLine(-d.PlotShiftX, -*v, d.PlotShiftX, -*v, QBColor(colour));
        }
    };
    auto vertical = [&](const std::optional<double>& v, int colour) {
        if (v) {
            // Abscissas pass unchanged; the line runs from -PlotShiftY down to 2 PlotShiftY, not
            // symmetrically.
            plot.xLine(*v, -d.PlotShiftY, *v, 2 * d.PlotShiftY, QBColor(colour));
        }
    };
    lines.y0 = metres(in.frameY0, d.FattoreUnita);
    horizontal(lines.y0, 12);
    lines.y1 = metres(in.frameY1, d.FattoreUnita);
    horizontal(lines.y1, 4);
    lines.x0 = metres(in.frameX0, d.FattoreUnita);
    vertical(lines.x0, 12);
    lines.x1 = metres(in.frameX1, d.FattoreUnita);
    vertical(lines.x1, 4);
    return lines;
}

void LabelReferenceLines(const RunContext& run, const ReferenceLines& lines) {
    daZoza& plot = run.plot;
    const double U = run.dati.FattoreUnita;
    auto label = [&](const std::optional<double>& v, bool vertical) {
        if (!v) {
            return;
        }
        Attempt([&] {
            // Dividing by the unit factor recovers the typed number: 0.3 m with factor 0.01 labels
            // "30".
            const std::string text = Str(*v / U);
            if (vertical) {
                // A vertical line is labelled where it crosses y = 0.
                plot.LineLabel(text, *v, 0);
            } else {
                // A horizontal line is labelled at x = 0 at its canvas ordinate, negated as it was
                // drawn.
                plot.LineLabel(text, 0, -*v);
            }
        });
    };
    label(lines.x0, true);
    label(lines.x1, true);
    label(lines.y0, false);
    label(lines.y1, false);
}

}  // namespace merivane
