/*
 * Runs the report command. The arguments are read into ReportOptions, or into a usage message that
 * exits with 2 before Qt is started. With a QGuiApplication alive, WriteReport opens the list
 * store read-only, lays out its rows as a report stamped with the current time, and sends it to
 * standard output or to the named file. Any std::exception thrown while writing is printed and
 * exits with 1.
 */
#include "cli/ReportCommand.h"

#include "cli/CommandLine.h"
#include "output/list/ListDatabasePath.h"
#include "output/list/ListReportRecords.h"
#include "output/list/uListStore.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <unistd.h>
#include <variant>

namespace Morvane {

namespace {

struct ReportOptions {
    // Set only by --db.
    std::optional<QString> databasePath; // unset: the user's list
    // Unset until one format option is given.
    std::optional<ReportFormat> format;
    // Empty until the one argument that is not an option.
    QString outPath;
};

// --pdf, --html and --rtf, named after the formats' file suffixes.
std::optional<ReportFormat> FormatOfOption(const QString &option)
{
    // A format whose suffix is "pdf" is chosen by "--pdf".
    for (const ReportFormatInfo &info : ReportFormats())
        if (option == QStringLiteral("--") + QLatin1String(info.suffix))
            return info.format;
    return std::nullopt;
}

std::variant<ReportOptions, QString> ParseReportArguments(const QStringList &arguments)
{
    // The same message answers both no format and a second format.
    const QString oneFormat = QStringLiteral("give one of --pdf, --html and --rtf");
    ReportOptions options;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments[at];
        if (argument == QStringLiteral("--db")) {
            if (options.databasePath)
                return QStringLiteral("give --db once");
            if (at + 1 == arguments.size())
                return QStringLiteral("--db needs a value");
            // The word after --db is always its value, even if it starts with dashes: "--db --pdf"
            // makes "--pdf" the path.
            options.databasePath = arguments[++at];
        } else if (const std::optional<ReportFormat> format = FormatOfOption(argument)) {
            if (options.format)
                return oneFormat;
            options.format = format;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            return QStringLiteral("unknown option ") + argument;
        } else if (!options.outPath.isEmpty()) {
            return QStringLiteral("report takes one OUT file");
        } else {
            options.outPath = argument;
        }
    }
    if (!options.format)
        return oneFormat;
    if (options.outPath.isEmpty())
        return QStringLiteral("OUT is missing");
    // A PDF is binary: it goes to standard output only when that is not a terminal.
    if (IsStandardOutput(options.outPath.toStdString()) && options.format == ReportFormat::Pdf && isatty(STDOUT_FILENO))
        return QStringLiteral("a PDF is not written to a terminal; redirect standard output or name a file");
    return options;
}

void WriteReport(const ReportOptions &options)
{
    TListStore store;
    // Read-only: the report changes nothing and a missing list is not created.
    store.open(options.databasePath.value_or(ListDatabasePath()), TListStore::Access::ReadOnly);
    // The current time is passed in, so the layout itself does not read the clock.
    const ReportDocument document = LayoutReport(ReportRecordsOf(store.rows()), QDateTime::currentDateTime());
    if (IsStandardOutput(options.outPath.toStdString())) {
        const QByteArray bytes = RenderReport(document, *options.format);
        WriteToStandardOutput(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } else {
        ExportReportDocument(document, *options.format, options.outPath);
    }
}

} // namespace

int RunReportCommand(int argc, char *argv[])
{
    QStringList arguments;
    // argv[0], the program's name, is skipped; the rest are decoded from the local 8-bit encoding.
    for (int at = 1; at < argc; ++at)
        arguments.append(QString::fromLocal8Bit(argv[at]));
    const auto parsed = ParseReportArguments(arguments);
    if (const QString *usage = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "morvane-cli: %s\n\n%s", usage->toUtf8().constData(), UsageText().c_str());
        return 2;
    }

    // The report draws its pages with Qt Gui, which needs an application.
    int applicationArgc = 1; // Qt's own options (-platform, -style...) are not taken from the command line
    // QGuiApplication keeps a reference to the count, so the count is a local that outlives it.
    // The application exists before WriteReport draws, and it is only made once parsing has
    // succeeded.
    QGuiApplication application(applicationArgc, argv);
    try {
        // Opening the store, laying out, rendering and exporting may all throw; each such failure
        // ends here with its message.
        WriteReport(std::get<ReportOptions>(parsed));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "morvane-cli: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace Morvane
