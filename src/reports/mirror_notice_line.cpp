/*
 * Prints the twin notice as a paragraph, never breaking inside the mirror button's caption, only
 * for a twin-drawn dial.
 */
#include "reports/mirror_notice_line.h"

#include "app/mirror_notice.h"
#include "app/run_context.h"
#include "reports/report_output.h"

namespace merivane {

void PrintMirrorNotice(const RunContext& run, ReportOutput& out) {
    if (run.hemispheres().drawnAsTwin()) {
        out.PrintParagraph(MirrorTableNotice(run), {MirrorButtonCaption(run)});
    }
}

}  // namespace merivane
