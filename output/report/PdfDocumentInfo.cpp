#include "output/report/PdfDocumentInfo.h"

#include <QByteArrayView>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

// Hand-written rather than done with a PDF library: linking one (qpdf, with the
// crypto and TLS libraries it loads) cost every start of the whole program
// several milliseconds, for this one small job. It reads only what the update
// needs: the last cross-reference table and trailer, the catalog and the old
// document information dictionary.

namespace {

[[noreturn]] void Fail(const QByteArray &what)
{
    throw std::runtime_error("Cannot set the PDF document information: " + what.toStdString());
}

QByteArray At(qsizetype offset)
{
    return " at offset " + QByteArray::number(offset);
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
}

bool IsDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A dictionary's entries as the file writes them: the key with its slash and
// the value's text (an indirect reference "n g R" is one value).
using Dictionary = QList<std::pair<QByteArrayView, QByteArrayView>>;

std::optional<QByteArrayView> Find(const Dictionary &dictionary, QByteArrayView key)
{
    for (const auto &[entryKey, value] : dictionary)
        if (entryKey == key)
            return value;
    return std::nullopt;
}

// Reads tokens and direct objects from a position in the file.
class PdfReader {
public:
    PdfReader(QByteArrayView bytes, qsizetype at) : m_bytes(bytes), m_at(std::min(at, bytes.size())) {}

    qsizetype at() const { return m_at; }

    // Skips white space and comments.
    void skipSpace()
    {
        while (m_at < m_bytes.size()) {
            if (m_bytes[m_at] == '%') {
                while (m_at < m_bytes.size() && m_bytes[m_at] != '\r' && m_bytes[m_at] != '\n')
                    ++m_at;
            } else if (IsWhiteSpace(m_bytes[m_at])) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    // The next token if it is the unsigned integer; otherwise reads nothing.
    std::optional<qint64> integer()
    {
        const qsizetype start = m_at;
        const QByteArrayView token = regular();
        if (IsDigits(token))
            return token.toLongLong();
        m_at = start;
        return std::nullopt;
    }

    // Reads the keyword if it is the next token.
    bool keyword(QByteArrayView word)
    {
        const qsizetype start = m_at;
        if (regular() == word)
            return true;
        m_at = start;
        return false;
    }

    // The next n bytes as they are.
    QByteArrayView take(qsizetype n)
    {
        if (m_bytes.size() - m_at < n)
            Fail("the file ends early");
        m_at += n;
        return m_bytes.sliced(m_at - n, n);
    }

    Dictionary dictionary()
    {
        skipSpace();
        if (!m_bytes.sliced(m_at).startsWith("<<"))
            Fail("expected a dictionary" + At(m_at));
        m_at += 2;
        Dictionary entries;
        for (;;) {
            skipSpace();
            if (m_bytes.sliced(m_at).startsWith(">>")) {
                m_at += 2;
                return entries;
            }
            const QByteArrayView key = object();
            if (!key.startsWith('/'))
                Fail("a dictionary key is not a name" + At(m_at));
            entries.append({key, value()});
        }
    }

private:
    // A run of regular characters (a number or keyword) after white space.
    QByteArrayView regular()
    {
        skipSpace();
        return run();
    }

    QByteArrayView run()
    {
        const qsizetype start = m_at;
        while (m_at < m_bytes.size() && !IsWhiteSpace(m_bytes[m_at]) && !IsDelimiter(m_bytes[m_at]))
            ++m_at;
        return m_bytes.sliced(start, m_at - start);
    }

    // A dictionary value: one object, or the three tokens of an indirect reference.
    QByteArrayView value()
    {
        skipSpace();
        const qsizetype start = m_at;
        const QByteArrayView first = object();
        const qsizetype afterFirst = m_at;
        if (IsDigits(first) && integer() && keyword("R"))
            return m_bytes.sliced(start, m_at - start);
        m_at = afterFirst;
        return first;
    }

    QByteArrayView object()
    {
        skipSpace();
        if (m_at == m_bytes.size())
            Fail("the file ends inside an object");
        const qsizetype start = m_at;
        const QByteArrayView rest = m_bytes.sliced(m_at);
        if (rest.startsWith("<<")) {
            dictionary();
        } else if (rest.startsWith('(')) {
            skipLiteralString();
        } else if (rest.startsWith('<')) {
            const qsizetype end = m_bytes.indexOf('>', m_at);
            if (end < 0)
                Fail("the file ends inside a string");
            m_at = end + 1;
        } else if (rest.startsWith('[')) {
            ++m_at;
            while (!closes(']'))
                value();
        } else if (rest.startsWith('/')) {
            ++m_at;
            run();
        } else if (run().isEmpty()) {
            Fail(QByteArray("unexpected '") + rest[0] + "'" + At(m_at));
        }
        return m_bytes.sliced(start, m_at - start);
    }

    // Reads the closing character if it comes next.
    bool closes(char closing)
    {
        skipSpace();
        if (m_at == m_bytes.size())
            Fail("the file ends inside an array");
        if (m_bytes[m_at] != closing)
            return false;
        ++m_at;
        return true;
    }

    // Literal strings may hold balanced parentheses and backslash escapes.
    void skipLiteralString()
    {
        int depth = 0;
        for (; m_at < m_bytes.size(); ++m_at) {
            const char c = m_bytes[m_at];
            if (c == '\\')
                ++m_at;
            else if (c == '(')
                ++depth;
            else if (c == ')' && --depth == 0) {
                ++m_at;
                return;
            }
        }
        Fail("the file ends inside a string");
    }

    QByteArrayView m_bytes;
    qsizetype m_at;
};

struct XrefEntry {
    qint64 offset = 0;
    qint64 generation = 0;
    bool inUse = false;
};

// Object number -> entry, in increasing order as a cross-reference section lists them.
using Xref = std::map<qint64, XrefEntry>;

qint64 LastXrefOffset(QByteArrayView pdf)
{
    const qsizetype at = pdf.lastIndexOf(QByteArrayView("startxref"));
    if (at < 0)
        Fail("the file has no startxref");
    PdfReader reader(pdf, at + 9);
    const std::optional<qint64> offset = reader.integer();
    if (!offset || *offset >= pdf.size())
        Fail("the startxref offset is missing or past the end");
    return *offset;
}

// Reads the cross-reference table at offset into xref and returns its trailer.
Dictionary ReadXrefSection(QByteArrayView pdf, qint64 offset, Xref &xref)
{
    PdfReader reader(pdf, offset);
    if (!reader.keyword("xref"))
        Fail("no cross-reference table" + At(offset) + " (cross-reference streams are not supported)");
    while (!reader.keyword("trailer")) {
        const std::optional<qint64> first = reader.integer();
        const std::optional<qint64> count = reader.integer();
        if (!first || !count)
            Fail("a malformed cross-reference subsection" + At(reader.at()));
        reader.skipSpace();
        for (qint64 i = 0; i < *count; ++i) {
            // "oooooooooo ggggg n" and a two-byte end of line: 20 bytes each.
            const QByteArrayView entry = reader.take(20);
            const QByteArrayView end = entry.sliced(18);
            if (!IsDigits(entry.first(10)) || entry[10] != ' ' || !IsDigits(entry.sliced(11, 5)) || entry[16] != ' ' ||
                (entry[17] != 'n' && entry[17] != 'f') || (end != " \n" && end != " \r" && end != "\r\n"))
                Fail("a malformed cross-reference entry" + At(reader.at() - 20));
            xref[*first + i] = {entry.first(10).toLongLong(), entry.sliced(11, 5).toLongLong(), entry[17] == 'n'};
        }
    }
    return reader.dictionary();
}

std::pair<qint64, qint64> Reference(QByteArrayView text, QByteArrayView what)
{
    PdfReader reader(text, 0);
    const std::optional<qint64> number = reader.integer();
    const std::optional<qint64> generation = reader.integer();
    if (!number || !generation || !reader.keyword("R"))
        Fail("the trailer's " + what.toByteArray() + " is not an object reference");
    return {*number, *generation};
}

struct PdfObject {
    qint64 number = 0;
    qint64 generation = 0;
    Dictionary dictionary;
};

// The dictionary object the trailer's key refers to.
PdfObject ReferredObject(QByteArrayView pdf, const Xref &xref, const Dictionary &trailer, QByteArrayView key)
{
    const std::optional<QByteArrayView> reference = Find(trailer, key);
    if (!reference)
        Fail("the trailer has no " + key.toByteArray());
    const auto [number, generation] = Reference(*reference, key);
    const auto entry = xref.find(number);
    if (entry == xref.end() || !entry->second.inUse || entry->second.generation != generation)
        Fail("the trailer's " + key.toByteArray() + " is not in the last cross-reference table");
    PdfReader reader(pdf, entry->second.offset);
    if (reader.integer() != number || reader.integer() != generation || !reader.keyword("obj"))
        Fail("the trailer's " + key.toByteArray() + " object is not where the cross-reference table says");
    return {number, generation, reader.dictionary()};
}

// ASCII text as a literal string, anything else as UTF-16BE with a byte order mark.
QByteArray TextString(const QString &text)
{
    const bool printable =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7e; });
    if (printable) {
        QByteArray literal = "(";
        for (const QChar c : text) {
            if (c == u'(' || c == u')' || c == u'\\')
                literal += '\\';
            literal += char(c.unicode());
        }
        return literal + ')';
    }
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xff);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// Appends "n g obj << ... >> endobj" to the update, which starts at offset
// base of the file, and notes where the object starts.
void AppendObject(QByteArray &update, qint64 base, qint64 number, qint64 generation, const QByteArray &entries,
                  Xref &written)
{
    written[number] = {base + update.size(), generation, true};
    update +=
        QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj\n<<\n" + entries + ">>\nendobj\n";
}

} // namespace

QByteArray WithPdfDocumentInfo(const QByteArray &pdf, const QList<PdfInfoEntry> &entries)
{
    return pdf + PdfDocumentInfoUpdate(pdf, entries);
}

QByteArray PdfDocumentInfoUpdate(QByteArrayView pdf, const QList<PdfInfoEntry> &entries)
{
    if (!pdf.startsWith("%PDF-"))
        Fail("not a PDF file");
    const qint64 lastXref = LastXrefOffset(pdf);
    Xref xref;
    const Dictionary trailer = ReadXrefSection(pdf, lastXref, xref);
    if (Find(trailer, "/Encrypt"))
        Fail("encrypted files are not supported");
    const std::optional<QByteArrayView> size = Find(trailer, "/Size");
    if (!size || !IsDigits(*size))
        Fail("the trailer's /Size is missing or not a number");
    const PdfObject catalog = ReferredObject(pdf, xref, trailer, "/Root");
    const Dictionary oldInfo =
        Find(trailer, "/Info") ? ReferredObject(pdf, xref, trailer, "/Info").dictionary : Dictionary();

    QByteArray info;
    QSet<QByteArray> given;
    for (const PdfInfoEntry &entry : entries) {
        given.insert('/' + entry.key);
        info += '/' + entry.key + ' ' + TextString(entry.value) + '\n';
    }
    for (const auto &[key, value] : oldInfo)
        if (!given.contains(key.toByteArray()))
            info.append(key).append(' ').append(value).append('\n');
    // Without the XMP stream, which repeats QPdfWriter's own values.
    QByteArray catalogEntries;
    for (const auto &[key, value] : catalog.dictionary)
        if (key != "/Metadata")
            catalogEntries.append(key).append(' ').append(value).append('\n');

    QByteArray update;
    if (!pdf.endsWith('\n') && !pdf.endsWith('\r'))
        update += '\n';
    Xref written;
    AppendObject(update, pdf.size(), catalog.number, catalog.generation, catalogEntries, written);
    const qint64 infoNumber = size->toLongLong();
    AppendObject(update, pdf.size(), infoNumber, 0, info, written);

    const qsizetype xrefOffset = pdf.size() + update.size();
    update += "xref\n";
    for (const auto &[number, entry] : written)
        update += QByteArray::number(number) + " 1\n" + QByteArray::number(entry.offset).rightJustified(10, '0') + ' ' +
                  QByteArray::number(entry.generation).rightJustified(5, '0') + " n\r\n";
    update += "trailer\n<<\n/Size " + QByteArray::number(infoNumber + 1) + '\n';
    update += "/Root " + QByteArray::number(catalog.number) + ' ' + QByteArray::number(catalog.generation) + " R\n";
    update += "/Info " + QByteArray::number(infoNumber) + " 0 R\n/Prev " + QByteArray::number(lastXref) + '\n';
    if (const std::optional<QByteArrayView> id = Find(trailer, "/ID"))
        update.append("/ID ").append(*id).append('\n');
    update += ">>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return update;
}
