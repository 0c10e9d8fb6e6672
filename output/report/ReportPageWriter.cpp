/*
 * Sends a format writer's bytes into a WholeFileWriter, and commits the file only after the format
 * has finished.
 */
#include "output/report/ReportPageWriter.h"

#include "common/WholeFileWriter.h"

namespace {

class FileWriter : public ReportPageWriter {
public:
    FileWriter(const QString &path, const ReportWriterFactory &format)
        : m_file(path), m_format(format([this](const QByteArray &bytes) { m_file.write(bytes); }))
    {
    }

    void add(const ReportPage &page) override { m_format->add(page); }

    void finish() override
    {
        m_format->finish();
        m_file.commit();
    }

private:
    WholeFileWriter m_file;
    std::unique_ptr<ReportPageWriter> m_format;
};

} // namespace

std::unique_ptr<ReportPageWriter> FileReportWriter(const QString &path, const ReportWriterFactory &format)
{
    return std::make_unique<FileWriter>(path, format);
}
