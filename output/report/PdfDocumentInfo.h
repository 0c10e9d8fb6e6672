#pragma once
// Sets a finished PDF's document information (title, author and the like) by
// appending an incremental update, leaving the original bytes as they are.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// One document information entry: the key without its slash ("Title") and its text.
struct PdfInfoEntry {
    QByteArray key;
    QString value;
};

// Returns pdf with an update appended that gives the document information
// dictionary these entries (the old dictionary's other entries, such as the
// creation date, are kept) and removes the catalog's XMP /Metadata, so that
// readers see only these values. Takes an unencrypted file with a classic
// cross-reference table, as QPdfWriter writes; throws std::runtime_error on
// anything else rather than writing a broken file.
QByteArray WithPdfDocumentInfo(const QByteArray &pdf, const QList<PdfInfoEntry> &entries);

// The update alone: the bytes to append to pdf. Reads only the file's end, its
// last cross-reference table, the catalog and the old dictionary, so that pdf
// may be a mapped file of any size.
QByteArray PdfDocumentInfoUpdate(QByteArrayView pdf, const QList<PdfInfoEntry> &entries);
