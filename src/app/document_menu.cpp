#include "app/document_menu.h"

#include <filesystem>
#include <optional>
#include <string>

#include "app/salvataggio.h"
#include "app/services.h"
#include "app/session.h"
#include "ui/platform.h"

namespace merivane {

namespace {

FileDialogRequest DocumentDialog(const Session& app) {
    FileDialogRequest request;
    request.defaultExtension = "mvd";
    request.filter = "*.mvd";
    request.fileName = "*.mvd";
    request.initialFolder = app.programFolder;
    return request;
}

}  // namespace

void mnuApri_Click(Session& app) {
    Platform& platform = app.platform();
    const std::string aperto = app.frmIX.caption();
    if (!aperto.empty() &&
        platform.msgBox(Translate(app, "Attenzione! Vuoi chiudere il file ") + aperto + "?",
                        MsgButtons::YesNo, MsgIcon::Question, "") == MsgResult::No) {
        return;
    }
    const std::optional<std::string> file = platform.openFileDialog(DocumentDialog(app));
    if (!file || file->empty()) {
        return;
    }
    if (ApriQuadrante(app, *file)) {
        app.mdiForm1.cmdRun.click();
        app.frmIX.setCaption(std::filesystem::path(*file).filename().string());
    }
}

void mnuSalva_Click(Session& app) {
    const std::optional<std::string> file = app.platform().saveFileDialog(DocumentDialog(app));
    if (file && !file->empty()) {
        SalvaQuadrante(app, *file);
    }
}

}  // namespace merivane
