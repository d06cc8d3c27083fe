#include "reports/mirror_notice_line.h"

#include "app/mirror_notice.h"
#include "reports/report_output.h"
#include "runtime/statement_guard.h"

namespace merivane {

void PrintMirrorNotice(const RunContext& run, ReportOutput& out) {
    bool twin = false;
    Attempt([&] { twin = DrawnAsNorthernTwin(run); });
    if (twin) {
        out.PrintParagraph(MirrorTableNotice(run));
    }
}

}  // namespace merivane
