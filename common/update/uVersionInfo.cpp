#include "common/update/uVersionInfo.h"

#include "rules/NumberRules.h"

#include <QList>
#include <QStringView>
#include <stdexcept>

QString ReadIniString(const QByteArray &content, const QString &section, const QString &key,
                      const QString &defaultValue)
{
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    bool inSection = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSection = line.sliced(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.sliced(equals + 1).trimmed().toString();
    }
    return defaultValue;
}

namespace {

// The zeros that close a fraction add nothing to the value, but the number
// reading takes every digit into one integer, which a long run of them
// overflows ("1.8" and thousands of zeros) or moves off the exact value.
QString withoutClosingZeros(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    qsizetype end = point + 1;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    qsizetype start = end;
    while (start > point + 1 && text[start - 1] == u'0')
        --start;
    return QString(text).remove(start, end - start);
}

Morvane::Extended readVersion(const QString &text)
{
    try {
        return Morvane::ReadNumber(withoutClosingZeros(text).toStdString(), ".");
    } catch (const Morvane::SolveFailure &) {
        // The message quotes the text as written. It travels as a C string,
        // which would end at a NUL: those are left out.
        throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value")
                                     .arg(QString(text).remove(QChar(u'\0')))
                                     .toStdString());
    }
}

} // namespace

bool IsNewerVersion(const QString &published, const QString &own)
{
    const Morvane::Extended publishedNumber = readVersion(published);
    return publishedNumber > readVersion(own);
}
