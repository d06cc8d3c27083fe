#pragma once
// What poppler's tools (pdfinfo, pdftotext) make of a PDF file the program
// printed: a reader of its own, so that a test sees the file as a user's
// viewer would.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace merivane::testing {

struct PdfReading {
    int exitCode = -1;
    std::string output;
};

inline PdfReading ReadWithPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        return {-1, program.toStdString() + " (poppler-utils) did not run"};
    }
    return {process.exitCode(), process.readAll().toStdString()};
}

}  // namespace merivane::testing
