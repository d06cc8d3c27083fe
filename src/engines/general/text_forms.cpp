#include "engines/general/text_forms.h"

#include "app/application.h"
#include "runtime/number_text.h"
#include "ui/platform.h"

namespace merivane {

double T5(double x) {
    return Truncate(x, 5);
}

std::string Plain(Application& app, double x) {
    return JoinedNumber(x, app.platform().decimalSeparator());
}

}  // namespace merivane
