// The update check's reading of a downloaded version_info.ini, on any bytes:
// the version found is one trimmed line or the default, and comparing it with
// the program's own either answers or gives the conversion message.

#include "CaptionChecks.h"
#include "common/update/uVersionInfo.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString fallback = QStringLiteral("no version");
    const QString version = ReadIniString(content, QStringLiteral("QZT"), QStringLiteral("Version"), fallback);
    if (version != fallback && (version != version.trimmed() || version.contains(u'\n')))
        PropertyFailed("the version is one trimmed line", version.toStdString());
    if (!content.contains('=') && version != fallback)
        PropertyFailed("a text without key=value gives the default", version.toStdString());

    try {
        IsNewerVersion(version, QStringLiteral("1.70"));
    } catch (const std::runtime_error &error) {
        const std::string expected =
            "'" + QString(version).remove(QChar(u'\0')).toStdString() + "' is not a valid floating point value";
        if (error.what() != expected)
            PropertyFailed("an unreadable version gives the conversion message", error.what());
    }
    return 0;
}
