// The "DXF" button: the stored drawing exported to a file the user names,
// then shown in the DXF viewer when it is installed.

#include "plot/busy_pointer.h"
#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "plot/dxf_writer.h"
#include "runtime/statement_guard.h"
#include "ui/drive_path.h"
#include "ui/file_replacement.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The proposed name: "c:\DXF" and the date and time, each part without
// leading zeros or separators (8:05:03 on 9 July 2013 is "c:\DXF201379853").
std::string proposedName(const ClockTime& now) {
    std::string name = "c:\\DXF";
    for (int part : {now.year, now.month, now.day, now.hour, now.minute, now.second}) {
        name += std::to_string(part);
    }
    return name;
}

}  // namespace

std::string daZoza::DXF_Generate() {
    std::string fileName;
    bool written = false;
    {
        BusyPointer busy(platform_);
        // The clock is read once, so the stamp cannot mix two seconds.
        const std::string proposed = MapDrivePath(platform_, proposedName(platform_.now()));
        const std::optional<std::string> answer =
            platform_.inputBox(Translated(translate, "Nome del file DXF"),
                               Translated(translate, "Esporta in DXF"), proposed);
        if (!answer || answer->empty()) {
            return "";
        }
        // ".dxf" is added even to a name that ends with it.
        fileName = MapDrivePath(platform_, *answer + ".dxf");
        const DxfDrawing drawing{s_.lists,      s_.FattoreInvX, s_.FattoreInvY,
                                 s_.QuadranteL, s_.QuadranteH,  sheet()};
        // Written a chunk at a time, and whole or not at all: a failure
        // leaves an existing file as it was.
        Attempt([&] {
            written = platform_.replaceFileWith(fileName, [&drawing](const ChunkSink& sink) {
                return DxfWriter(drawing).Generate(sink);
            });
        });
    }
    if (written) {
        return fileName;
    }
    ReportCannotWrite(platform_, fileName, translate);
    return "";
}

void daZoza::cmdDxf_Click() {
    const std::string name = DXF_Generate();
    if (name.empty()) {
        return;
    }
    // Started directly, the file's name one argument however it is spelt.
    const std::string viewer = MapDrivePath(platform_, kDxfViewerPath);
    if (platform_.fileExists(viewer)) {
        platform_.startProgram(viewer, {name});
    }
}

}  // namespace merivane
