// The graph as a PDF page, read back with qpdf and poppler's tools: a sound
// file of one page the picture's size, drawn in vector paths and text with no
// image in it, that shows the same picture as the PNG.

#include "PdfTools.h"
#include "TestMain.h"
#include "output/graph/GraphExport.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cmath>

using namespace Morvane;

namespace {

PlotDescription Describe(const QString &kind, const QStringList &texts)
{
    FieldTexts fields;
    for (const QString &text : texts)
        fields.push_back(text.toStdString());
    return DescribePlot(*KindFromCliName(kind.toStdString()), fields, "0.00", ".");
}

QString WithoutSpaces(QString text)
{
    return text.remove(QRegularExpression("\\s"));
}

// The value of a line "Key:   value" of pdfinfo's answer.
QString InfoField(const QString &info, const QString &key)
{
    const QRegularExpressionMatch match =
        QRegularExpression("^" + QRegularExpression::escape(key) + ":\\s*(.*)$", QRegularExpression::MultilineOption)
            .match(info);
    return match.captured(1).trimmed();
}

} // namespace

class TestGraphPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pageOfThePicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QSize>("size");
        QTest::addRow("cubic, three roots") << "cubic" << QStringList{"1", "-6", "11", "-6"} << QSize(800, 600);
        QTest::addRow("two lines") << "system2" << QStringList{"1", "1", "3", "1", "-1", "1"} << QSize(640, 480);
        QTest::addRow("taller than wide") << "quadratic" << QStringList{"1", "-1", "-1"} << QSize(300, 500);
        QTest::addRow("odd size") << "linear" << QStringList{"3", "1"} << QSize(333, 251);
    }
    void pageOfThePicture()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QSize, size);
        const PlotDescription plot = Describe(kind, fields);
        const GraphColours colours = GraphColours::OfPage(clMaroon, clWhite);
        const QByteArray pdf = RenderGraphPdf(plot, plot.home, colours, size);
        QVERIFY(pdf.startsWith("%PDF-"));
        const QString path = m_dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        }

        const std::optional<PdfToolRun> check = RunPdfTool("qpdf", {"--check", path});
        const std::optional<PdfToolRun> info = RunPdfTool("pdfinfo", {path});
        const std::optional<PdfToolRun> images = RunPdfTool("pdfimages", {"-list", path});
        const std::optional<PdfToolRun> text = RunPdfTool("pdftotext", {path, "-"});
        const std::optional<PdfToolRun> raster = RunPdfTool(
            "pdftoppm", {"-scale-to-x", QString::number(size.width()), "-scale-to-y", QString::number(size.height()),
                         "-png", "-singlefile", path, m_dir.filePath("raster")});
        if (!check || !info || !images || !text || !raster)
            QSKIP("qpdf or poppler-utils is not installed");
        QVERIFY2(check->exitCode == 0, qPrintable(check->out + check->err));

        // One page of 3/4 of a point to the pixel (to a whole point), with the program's name on it.
        QCOMPARE(InfoField(info->out, "Pages"), QString("1"));
        const QRegularExpressionMatch page =
            QRegularExpression("^([0-9.]+) x ([0-9.]+) pts").match(InfoField(info->out, "Page size"));
        QVERIFY2(page.hasMatch(), qPrintable(info->out));
        QVERIFY2(std::fabs(page.captured(1).toDouble() - size.width() * 0.75) <= 0.5 &&
                     std::fabs(page.captured(2).toDouble() - size.height() * 0.75) <= 0.5,
                 qPrintable(page.captured(0)));
        QCOMPARE(InfoField(info->out, "Title"), QString("Morvane - Graph"));
        QCOMPARE(InfoField(info->out, "Creator"), QString("Morvane"));

        // Vector, not a picture of one: no image at all (the list is its two header lines).
        QCOMPARE(images->out.trimmed().split('\n').size(), 2);

        // The labels are text: every y tick label and every mark's label.
        const QImage image = RenderGraphImage(plot, plot.home, colours, size);
        const GraphGeometry geometry(QRectF(QPointF(0, 0), size), plot, plot.home, GraphExportFont(), &image);
        QStringList labels;
        for (double y : geometry.yTicks().values)
            labels << QString::fromStdString(TickLabel(y, geometry.yTicks(), "."));
        const std::vector<LaidOutMark> laidOut = LayOutMarks(plot, geometry, QFontMetricsF(GraphExportFont(), &image));
        for (const LaidOutMark &mark : laidOut)
            if (!mark.label.isEmpty())
                labels << mark.text;
        QVERIFY(labels.size() > 3);
        const QString pageText = WithoutSpaces(text->out);
        for (const QString &label : labels)
            QVERIFY2(pageText.contains(WithoutSpaces(label)), qPrintable(label + " not in: " + text->out));

        // Drawn at the picture's size, the page is the PNG's picture again:
        // each mark where the PNG has it (colours come back within a rounding).
        const QImage drawn(m_dir.filePath("raster.png"));
        QCOMPARE(drawn.size(), size);
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
        };
        int marks = 0;
        for (const LaidOutMark &mark : laidOut) {
            if (!geometry.frame().contains(mark.at))
                continue;
            ++marks;
            const QPoint at = mark.at.toPoint();
            for (const QPoint &pixel : {at, at + QPoint(1, 1), at - QPoint(1, 1)})
                QVERIFY2(near(drawn.pixelColor(pixel), colours.mark),
                         qPrintable(QString("no mark at %1, %2 for %3").arg(pixel.x()).arg(pixel.y()).arg(mark.text)));
        }
        QVERIFY(marks > 0);
    }
};

MORVANE_TEST_MAIN_WITH(TestGraphPdf, QGuiApplication)
#include "TestGraphPdf.moc"
