#include "engines/general/text_forms.h"

#include "app/session.h"
#include "geometry/numerics.h"
#include "runtime/number_text.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

double T5(double x) {
    return Cut(x, 5);
}

std::string Plain(Session& app, double x) {
    return JoinedNumber(x, app.platform().decimalSeparator());
}

std::string CutText(Session& app, double x, const std::string& ending) {
    return Plain(app, T5(x)) + ending;
}

void WriteDataRow(Session& app, const std::string& label,
                  const std::function<std::string()>& value) {
    // One statement: the value is computed, then the row is written.
    Attempt([&] { app.frmIX.daZoza1.Dati(Translate(app, label) + value()); });
}

}  // namespace merivane
