#pragma once
// Runs the command-line PDF tools (poppler's, qpdf's) the report and graph
// tests read their files back with.

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

struct PdfToolRun {
    QString out;
    QString err;
    int exitCode = -1;
};

// Runs a tool found on the PATH; nullopt when it is not installed (the test is then skipped).
inline std::optional<PdfToolRun> RunPdfTool(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return PdfToolRun{QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError()),
                      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}
