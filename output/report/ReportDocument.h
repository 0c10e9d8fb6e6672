#pragma once
// The prepared report: pages of positioned items, in millimetres from the
// paper's top-left corner. Every output (screen, printer, PDF, HTML, RTF and
// the saved report file) is drawn from this one model.

#include "output/report/ReportStyle.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ReportTextBox;

struct ReportItem {
    enum class Kind { Text, Rule, Separator };

    Kind kind = Kind::Text;
    QRectF rect; // mm; text shows in the whole lines that fit (see ReportTextBox.h)
    ReportStyle style = ReportStyle::Data;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QString text; // lines separated by '\n'
    // How the text was laid out with the page, when it was: painting the page
    // right after need not lay it out again. Neither compared nor saved.
    std::shared_ptr<const ReportTextBox> laidOut = {};

    friend bool operator==(const ReportItem &a, const ReportItem &b)
    {
        return a.kind == b.kind && a.rect == b.rect && a.style == b.style && a.alignment == b.alignment &&
               a.text == b.text;
    }
};

struct ReportPage {
    QList<ReportItem> items;
    QStringList recordNames; // the names of the records printed (or continued) on the page, for the outline

    friend bool operator==(const ReportPage &, const ReportPage &) = default;
};

struct ReportDocument {
    QList<ReportPage> pages;

    friend bool operator==(const ReportDocument &, const ReportDocument &) = default;
};

// Told after each page an output has written: pages done, page count.
using ReportProgress = std::function<void(int, int)>;
