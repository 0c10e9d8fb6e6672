// The painted graph: each root's mark lies where the geometry maps the root,
// nothing of the curves leaves the frame, and the mark colour stands out from
// the page's colours.

#include "TestMain.h"
#include "output/graph/GraphExport.h"

#include <QGuiApplication>

using namespace Morvane;

// Registering PlotRange with the meta-type system is what lets tickLabelsStayInThePicture_data use
// it as a column type.
Q_DECLARE_METATYPE(Morvane::PlotRange)

namespace {

// Converts each QString field to std::string, looks the kind up by its command-line name and
// builds the plot with the "0.00" format and "." as decimal separator, so the rows below give the
// kind as "quadratic", "cubic" or "linear".
PlotDescription Describe(const QString &kind, const QStringList &texts)
{
    FieldTexts fields;
    for (const QString &text : texts)
        fields.push_back(text.toStdString());
    return DescribePlot(*KindFromCliName(kind.toStdString()), fields, "0.00", ".");
}

// Whether every pixel of the rectangle has the colour.
bool AllOf(const QImage &image, const QRect &rect, const QColor &colour)
{
    // Both bounds are inclusive, so QRect(at - QPoint(1, 1), QSize(3, 3)) covers at ± 1 in each
    // direction; a rectangle of zero height has bottom() = top() - 1, the loop never runs and the
    // answer is true.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

} // namespace

class TestGraphPainter : public QObject {
    Q_OBJECT

private slots:
    void rootMarksLieOnTheirRoots_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QSize>("size");
        QTest::addRow("quadratic") << "quadratic" << QStringList{"1", "-3", "2"} << QSize(800, 600);
        QTest::addRow("cubic, three roots") << "cubic" << QStringList{"1", "-6", "11", "-6"} << QSize(640, 480);
        QTest::addRow("cubic, one root") << "cubic" << QStringList{"1", "0", "0", "1"} << QSize(800, 600);
        QTest::addRow("linear, small picture") << "linear" << QStringList{"3", "1"} << QSize(200, 150);
        // The "huge" row is X²−3X+2 scaled by 1e300, so its roots stay 1 and 2 while the
        // coefficients sit near the top of the double range; "tiny" is X³−X+0.1 scaled by 1e-300.
        QTest::addRow("huge") << "quadratic" << QStringList{"1e300", "-3e300", "2e300"} << QSize(800, 600);
        QTest::addRow("tiny") << "cubic" << QStringList{"1e-300", "0", "-1e-300", "1e-301"} << QSize(1000, 400);
    }
    void rootMarksLieOnTheirRoots()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QSize, size);
        const PlotDescription plot = Describe(kind, fields);
        // Without marks the loop below would check nothing.
        QVERIFY(!plot.marks.empty());
        const GraphColours colours = GraphColours::OfPage(clMaroon, clWhite);
        const QImage image = RenderGraphImage(plot, plot.home, colours, size);
        QCOMPARE(image.size(), size);
        // Built from the same rectangle, plot, view and font, with the image as the font's device,
        // so toPixel maps values as the painter did.
        const GraphGeometry geometry(QRectF(QPointF(0, 0), size), plot, plot.home, GraphExportFont(), &image);
        int roots = 0;
        for (const PlotMark &mark : plot.marks) {
            if (mark.kind != MarkKind::Root)
                continue;
            ++roots;
            // A root lies on the x axis, hence y = 0.
            const QPoint at = geometry.toPixel(mark.x, 0).toPoint();
            // All nine pixels must be exactly the mark colour, so the mark must be at least three
            // pixels across and centred within rounding of the mapped point.
            QVERIFY2(AllOf(image, QRect(at - QPoint(1, 1), QSize(3, 3)), colours.mark),
                     qPrintable(QString("no mark at %1, %2 for %3").arg(at.x()).arg(at.y()).arg(mark.x)));
            // Half way to the next root along the axis there is none.
            const QPoint beside = geometry.toPixel(mark.x, 0).toPoint() + QPoint(12, 0);
            // Only one pixel is checked, 12 to the right of the centre: the mark must end before
            // it.
            QVERIFY(image.pixelColor(beside) != colours.mark);
        }
        // At least one mark must be a root, or every check above was skipped.
        QVERIFY(roots > 0);
    }

    // A steep curve zoomed in leaves the frame at once: the strips beside the
    // frame and above it (away from the tick labels) keep the background.
    void nothingLeavesTheFrame()
    {
        // At x = 0.5 the cubic 1000X³−X is 124.5, far beyond the view's height, so the curve
        // crosses the frame's edge almost at once.
        const PlotDescription plot = Describe("cubic", {"1000", "0", "-1", "0"});
        const PlotRange view{-0.5, 0.5, -0.01, 0.01};
        const GraphColours colours = GraphColours::OfPage(clMaroon, clWhite);
        const QSize size(400, 300);
        const QImage image = RenderGraphImage(plot, view, colours, size);
        // toAlignedRect rounds the frame outward to whole pixels, so the strips below start just
        // past its drawn edges.
        const QRect frame =
            GraphGeometry(QRectF(0, 0, 400, 300), plot, view, GraphExportFont(), &image).frame().toAlignedRect();
        // The strip starts two columns right of the frame, leaving one column for the frame's
        // line, runs to the picture's last column and covers rows 0 to frame.bottom() - 1.
        QVERIFY(AllOf(image, QRect(frame.right() + 2, 0, size.width() - frame.right() - 2, frame.bottom()),
                      colours.background));
        // Rows 0 to frame.top() - 2 from the frame's left edge rightwards; if the frame starts at
        // row 1 the height is 0 and the check holds trivially.
        QVERIFY(AllOf(image, QRect(frame.left(), 0, size.width() - frame.left(), frame.top() - 1), colours.background));
    }

    // Zoomed far in, the x tick labels are long: none runs off the picture's
    // edges, whose last columns under the frame keep the background.
    void tickLabelsStayInThePicture_data()
    {
        QTest::addColumn<PlotRange>("view");
        // An empty range stands for the plot's home view, which depends on the plot and is filled
        // in at the top of the test.
        QTest::addRow("home") << PlotRange{};
        // A view 1e-10 wide and high around the root of X²−X−1 makes the tick labels carry many
        // digits.
        QTest::addRow("zoomed far in at a root") << PlotRange{1.6180339887, 1.6180339888, -1e-10, 1e-10};
        QTest::addRow("zoomed far in at a huge x") << PlotRange{123456.78901234, 123456.78901236, -1, 1};
    }
    void tickLabelsStayInThePicture()
    {
        QFETCH(PlotRange, view);
        PlotDescription plot = Describe("quadratic", {"1", "-1", "-1"});
        if (view == PlotRange{})
            view = plot.home;
        const GraphColours colours = GraphColours::OfPage(clMaroon, clWhite);
        const QSize size(640, 480);
        const QImage image = RenderGraphImage(plot, view, colours, size);
        const QRect frame =
            GraphGeometry(QRectF(QPointF(0, 0), size), plot, view, GraphExportFont(), &image).frame().toAlignedRect();
        // Everything from two rows under the frame to the picture's bottom, across the full width.
        const QRect under(0, frame.bottom() + 2, size.width(), size.height() - frame.bottom() - 2);
        QVERIFY(!AllOf(image, under, colours.background)); // the labels are there
        // The two leftmost columns of that strip.
        QVERIFY(AllOf(image, QRect(under.topLeft(), QSize(2, under.height())), colours.background));
        // topRight() is column width - 1, so this covers columns width - 2 and width - 1.
        QVERIFY(AllOf(image, QRect(under.topRight() - QPoint(1, 0), QSize(2, under.height())), colours.background));
    }

    void markColourStandsOut_data()
    {
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("text");
        QTest::addRow("white on maroon") << uint(clMaroon) << uint(clWhite);
        QTest::addRow("black on white") << uint(clWhite) << uint(0x000000);
        QTest::addRow("yellow on navy") << uint(0x800000) << uint(0x00FFFF);
        QTest::addRow("blue on black") << uint(0x000000) << uint(0xFF0000);
    }
    void markColourStandsOut()
    {
        QFETCH(uint, background);
        QFETCH(uint, text);
        const GraphColours colours = GraphColours::OfPage(background, text);
        // Plain RGB distance; the largest possible is about 441.7 (255·√3), so more than 100 is a
        // clear separation from both page colours.
        const auto distance = [](const QColor &a, const QColor &b) {
            return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
        };
        QVERIFY(distance(colours.mark, colours.background) > 100);
        QVERIFY(distance(colours.mark, colours.text) > 100);
    }
};

// Runs under a QGuiApplication, which painting text into a QImage needs.
MORVANE_TEST_MAIN_WITH(TestGraphPainter, QGuiApplication)
#include "TestGraphPainter.moc"
