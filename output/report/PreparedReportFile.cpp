/*
 * Saves a ReportDocument as one JSON object and loads it back. PreparedWriter writes the object in
 * pieces to a ReportBytesOut, one page per add() and the closing part in finish(). SaveReportFile
 * drives it through FileReportWriter. LoadReportFile parses the whole file, checks its format name
 * and version, and rebuilds each item with ItemFromJson. The Kinds and Alignments tables give the
 * names stored for enum values, in both directions.
 */
#include "output/report/PreparedReportFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <stdexcept>

namespace {

const QString FormatName = QStringLiteral("Morvane prepared report");
// Loading refuses files with a higher version. A lower or missing one is accepted, because toInt()
// reads a missing key as 0.
constexpr int FormatVersion = 1;

template <typename Value>
struct Named {
    const char *name;
    Value value;
};

// NameOf writes an empty name for a value missing from a table, and ValueOf would then refuse that
// name on load.
const Named<ReportItem::Kind> Kinds[] = {
    {"text", ReportItem::Kind::Text},
    {"rule", ReportItem::Kind::Rule},
    {"separator", ReportItem::Kind::Separator},
};

// Only these three combinations survive a save and load. Any other alignment is saved as an empty
// name, so loading the file then fails with "unknown style or alignment".
const Named<Qt::Alignment> Alignments[] = {
    {"topLeft", Qt::AlignLeft | Qt::AlignTop},
    {"topRight", Qt::AlignRight | Qt::AlignTop},
    {"center", Qt::AlignCenter},
};

[[noreturn]] void Refuse(const QString &path, const QString &why)
{
    throw std::runtime_error(QStringLiteral("\"%1\" is not a prepared report: %2").arg(path, why).toStdString());
}

template <typename Value, size_t Count>
QString NameOf(const Named<Value> (&table)[Count], Value value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return QLatin1String(entry.name);
    }
    return QString();
}

template <typename Value, size_t Count>
std::optional<Value> ValueOf(const Named<Value> (&table)[Count], const QString &name)
{
    for (const auto &entry : table) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return std::nullopt;
}

// Rule and separator items keep only their kind and rectangle; style, alignment and text are
// stored only for text items.
QJsonObject ItemToJson(const ReportItem &item)
{
    QJsonObject json{
        {QStringLiteral("kind"), NameOf(Kinds, item.kind)},
        {QStringLiteral("x"), item.rect.x()},
        {QStringLiteral("y"), item.rect.y()},
        {QStringLiteral("width"), item.rect.width()},
        {QStringLiteral("height"), item.rect.height()},
    };
    if (item.kind == ReportItem::Kind::Text) {
        json.insert(QStringLiteral("style"), QLatin1String(StyleInfo(item.style).name));
        json.insert(QStringLiteral("align"), NameOf(Alignments, item.alignment));
        json.insert(QStringLiteral("text"), item.text);
    }
    return json;
}

ReportItem ItemFromJson(const QJsonObject &json, const QString &path)
{
    ReportItem item;
    const std::optional<ReportItem::Kind> kind = ValueOf(Kinds, json.value(QStringLiteral("kind")).toString());
    if (!kind)
        Refuse(path, QStringLiteral("unknown item kind"));
    item.kind = *kind;
    // A missing or non-numeric coordinate reads as 0 rather than being refused.
    item.rect = QRectF(json.value(QStringLiteral("x")).toDouble(), json.value(QStringLiteral("y")).toDouble(),
                       json.value(QStringLiteral("width")).toDouble(), json.value(QStringLiteral("height")).toDouble());
    // Non-text items keep the default style, alignment and text of a fresh ReportItem.
    if (item.kind != ReportItem::Kind::Text)
        return item;
    const std::optional<ReportStyle> style = StyleFromName(json.value(QStringLiteral("style")).toString());
    const std::optional<Qt::Alignment> alignment = ValueOf(Alignments, json.value(QStringLiteral("align")).toString());
    if (!style || !alignment)
        Refuse(path, QStringLiteral("unknown style or alignment"));
    item.style = *style;
    item.alignment = *alignment;
    item.text = json.value(QStringLiteral("text")).toString();
    return item;
}

// The document's object written in pieces, its keys in the order QJsonDocument
// writes them: the format, each page as it comes, then the version.
class PreparedWriter : public ReportPageWriter {
public:
    explicit PreparedWriter(ReportBytesOut out) : m_out(std::move(out))
    {
        // Serialising a one-element array and cutting off its brackets gives FormatName as a JSON
        // string with quotes and escapes.
        const QByteArray format = QJsonDocument(QJsonArray{FormatName}).toJson(QJsonDocument::Compact);
        m_out("{\"format\":" + format.mid(1, format.size() - 2) + ",\"pages\":[");
    }

    void add(const ReportPage &page) override
    {
        QJsonArray items;
        for (const ReportItem &item : page.items)
            items.append(ItemToJson(item));
        const QJsonObject json{{QStringLiteral("records"), QJsonArray::fromStringList(page.recordNames)},
                               {QStringLiteral("items"), items}};
        // A comma goes only before the second and later pages, so the array stays valid. With no
        // pages, finish() still yields "pages":[].
        m_out((m_pageCount++ > 0 ? "," : "") + QJsonDocument(json).toJson(QJsonDocument::Compact));
    }

    // Must be called once, after the last add(). Without it the output is not a complete JSON
    // object.
    void finish() override { m_out("],\"version\":" + QByteArray::number(FormatVersion) + '}'); }

private:
    ReportBytesOut m_out;
    int m_pageCount = 0;
};

} // namespace

std::unique_ptr<ReportPageWriter> PreparedReportWriter(ReportBytesOut out)
{
    return std::make_unique<PreparedWriter>(std::move(out));
}

void SaveReportFile(const ReportDocument &document, const QString &path)
{
    const std::unique_ptr<ReportPageWriter> writer = FileReportWriter(path, &PreparedReportWriter);
    for (const ReportPage &page : document.pages)
        writer->add(page);
    writer->finish();
}

ReportDocument LoadReportFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()).toStdString());
    QJsonParseError error;
    // On a parse error object() is empty, and the check below reports the error. A top-level array
    // also gives an empty object, which then fails the format check.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        Refuse(path, error.errorString());
    if (root.value(QStringLiteral("format")).toString() != FormatName)
        Refuse(path, QStringLiteral("unknown format"));
    if (root.value(QStringLiteral("version")).toInt() > FormatVersion)
        Refuse(path, QStringLiteral("made by a newer version"));

    ReportDocument document;
    // A missing "pages" key gives an empty document. A page that is not an object becomes an empty
    // page, and an item that is not an object has no kind and is refused.
    for (const QJsonValue &pageValue : root.value(QStringLiteral("pages")).toArray()) {
        const QJsonObject pageJson = pageValue.toObject();
        ReportPage page;
        for (const QJsonValue &name : pageJson.value(QStringLiteral("records")).toArray())
            page.recordNames.append(name.toString());
        for (const QJsonValue &item : pageJson.value(QStringLiteral("items")).toArray())
            page.items.append(ItemFromJson(item.toObject(), path));
        document.pages.append(page);
    }
    return document;
}
