/*
 * Formats numbers for the drawing's text and writes data-block rows. T5 cuts a value to five
 * decimals, Plain joins it with the platform's decimal separator, and CutText chains the two
 * before an ending.
 */
#include "engines/general/text_forms.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "geometry/numerics.h"
#include "plot/da_zoza.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

double T5(double x) {
    return Cut(x, 5);
}

std::string Plain(const RunContext& run, double x) {
    return JoinedNumber(x, run.platform.decimalSeparator());
}

std::string CutText(const RunContext& run, double x, const std::string& ending) {
    return Plain(run, T5(x)) + ending;
}

void WriteDataRow(const RunContext& run, const std::string& label,
                  const std::function<std::string()>& value) {
    // One statement: the value is computed, then the row is written.
    Attempt([&] { run.plot.Dati(run.T(label) + value()); });
}

}  // namespace merivane
