#pragma once
// An output that takes a report's pages one at a time (a file format, a
// printer), so that no output needs the whole report in memory. The format
// writers hand their bytes on as they make them.

#include "output/report/ReportDocument.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Where a format writer's bytes go, in order: a file, standard output. May throw.
using ReportBytesOut = std::function<void(const QByteArray &)>;

class ReportPageWriter {
public:
    virtual ~ReportPageWriter() = default;
    virtual void add(const ReportPage &page) = 0;
    // After the last page: writes what follows the pages and puts the output
    // in place. A writer dropped without it leaves its output unfinished.
    virtual void finish() = 0;
};

using ReportWriterFactory = std::function<std::unique_ptr<ReportPageWriter>(ReportBytesOut)>;

// A format writer whose bytes go to a file through the whole-file writer: the
// file is put in place, replacing one that exists, only when finish() has
// written it whole; a writer dropped before that leaves an existing file as it
// was. Throws std::runtime_error when the file cannot be created or written.
std::unique_ptr<ReportPageWriter> FileReportWriter(const QString &path, const ReportWriterFactory &format);
