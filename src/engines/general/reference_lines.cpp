#include "engines/general/reference_lines.h"

#include <string>

#include "app/session.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

std::optional<double> metres(Session& app, const TextBox& box) {
    std::optional<double> v;
    Attempt([&] { v = Val(box.text()) * app.dati.FattoreUnita; });
    return v;
}

}  // namespace

void DrawAxes(Session& app) {
    const DatiQuadrante& d = app.dati;
    if (app.mdiForm1.ckAssi.value() != CheckBox::kTicked) {
        return;
    }
    daZoza& plot = app.frmIX.daZoza1;
    plot.xLine(-d.PlotShiftX, 0, d.PlotShiftX, 0, QBColor(15));
    plot.xLine(0, -2 * d.PlotShiftY, 0, 2 * d.PlotShiftY, QBColor(15));
}

ReferenceLines DrawReferenceLines(Session& app) {
    const MDIForm1& f = app.mdiForm1;
    const DatiQuadrante& d = app.dati;
    daZoza& plot = app.frmIX.daZoza1;
    ReferenceLines lines;
    auto horizontal = [&](const std::optional<double>& v, int colour) {
        if (v) {
            plot.xLine(-d.PlotShiftX, -*v, d.PlotShiftX, -*v, QBColor(colour));
        }
    };
    auto vertical = [&](const std::optional<double>& v, int colour) {
        if (v) {
            plot.xLine(*v, -d.PlotShiftY, *v, 2 * d.PlotShiftY, QBColor(colour));
        }
    };
    lines.y0 = metres(app, f.txtY0);
    horizontal(lines.y0, 12);
    lines.y1 = metres(app, f.txtY1);
    horizontal(lines.y1, 4);
    lines.x0 = metres(app, f.txtX0);
    vertical(lines.x0, 12);
    lines.x1 = metres(app, f.txtX1);
    vertical(lines.x1, 4);
    return lines;
}

void LabelReferenceLines(Session& app, const ReferenceLines& lines) {
    daZoza& plot = app.frmIX.daZoza1;
    const double U = app.dati.FattoreUnita;
    auto label = [&](const std::optional<double>& v, bool vertical) {
        if (!v) {
            return;
        }
        Attempt([&] {
            const std::string text = Str(*v / U);
            if (vertical) {
                plot.LineLabel(text, *v, 0);
            } else {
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
