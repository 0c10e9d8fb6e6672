// The labels of a graph's marks: never over one another or over a mark, and
// always inside the plot, however crowded the marks; a lone label sits beside
// its mark.

#include "TestMain.h"
#include "output/graph/GraphExport.h"
#include "output/graph/LabelLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

using namespace Morvane;

namespace {

// Passed to LayOutLabels and used by Broken as the least distance any placed box must keep from
// every mark.
constexpr double MarkRadius = 6.5;
const QSizeF Number(36, 16); // "2.00"
const QSizeF Point(92, 16);  // "(1.50, −0.25)"

// Euclidean distance from the point to the nearest point of the box, zero when the point is
// inside: for box (0, 0, 10, 10) and point (13, 14), dx = 3, dy = 4 and the distance is 5.
double DistanceTo(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// Empty when the boxes keep the rules, else what breaks them.
QString Broken(const QRectF &plot, const std::vector<QPointF> &marks, const std::vector<QRectF> &boxes)
{
    // Reports the first rule broken, in index order; empty boxes count as unplaced labels and are
    // skipped, and QRectF::intersects is false for an empty box, so none is ever reported as
    // overlapping.
    const auto show = [](const QRectF &box) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isEmpty())
            continue;
        if (!plot.contains(boxes[i]))
            return QStringLiteral("box %1 %2 leaves the plot").arg(i).arg(show(boxes[i]));
        // Each pair is tested once; intersects needs an overlap of positive area, so boxes that
        // only share an edge pass.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].intersects(boxes[j]))
                return QStringLiteral("boxes %1 %2 and %3 %4 overlap")
                    .arg(i)
                    .arg(show(boxes[i]))
                    .arg(j)
                    .arg(show(boxes[j]));
        // Every mark is checked, the box's own included, so a label may not cover its own mark
        // either.
        for (std::size_t m = 0; m < marks.size(); ++m)
            if (DistanceTo(boxes[i], marks[m]) < MarkRadius)
                return QStringLiteral("box %1 %2 covers mark %3").arg(i).arg(show(boxes[i])).arg(m);
    }
    return {};
}

PlotDescription Describe(const QString &kind, const QStringList &texts)
{
    FieldTexts fields;
    for (const QString &text : texts)
        fields.push_back(text.toStdString());
    return DescribePlot(*KindFromCliName(kind.toStdString()), fields, "0.00", ".");
}

} // namespace

class TestLabelLayout : public QObject {
    Q_OBJECT

private slots:
    void crowdedLabelsStayApartAndInside_data()
    {
        QTest::addColumn<QRectF>("plot");
        QTest::addColumn<QList<QPointF>>("marks");
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<bool>("allPlaced");

        // Spans x 40 to 460 and y 10 to 310.
        const QRectF plot(40, 10, 420, 300);
        // Two roots a few pixels apart with the vertex just under them.
        QTest::addRow("close roots, vertex beneath") << plot << QList<QPointF>{{240, 200}, {262, 200}, {251, 203}}
                                                     << QList<QSizeF>{Number, Number, Point} << true;
        // Identical marks: no side of the spot is free for any label by default.
        QTest::addRow("three marks on one spot") << plot << QList<QPointF>{{250, 150}, {250, 150}, {250, 150}}
                                                 << QList<QSizeF>{Number, Number, Point} << true;
        // Marks exactly on the corners, so any label placed must lie wholly inward.
        QTest::addRow("marks in the corners") << plot << QList<QPointF>{{40, 10}, {460, 10}, {40, 310}, {460, 310}}
                                              << QList<QSizeF>{Point, Point, Point, Point} << true;
        // The painter keeps marks up to 8 pixels outside the frame.
        QTest::addRow("marks just outside") << plot << QList<QPointF>{{33, 150}, {467, 150}, {250, 2}, {250, 318}}
                                            << QList<QSizeF>{Number, Number, Number, Point} << true;
        QList<QPointF> row;
        QList<QSizeF> numbers;
        // Ten marks from x = 100 to 208 at y = 305, five pixels above the bottom edge; ten labels
        // 36 wide need 360 pixels side by side, far more than the 108 the marks span.
        for (int i = 0; i < 10; ++i) {
            row.append({100 + 12.0 * i, 305});
            numbers.append(Number);
        }
        QTest::addRow("ten roots 12 pixels apart on the bottom edge") << plot << row << numbers << true;
        // Each label is 120 wide in a plot of 200, so no two fit side by side.
        QTest::addRow("labels wider than half the plot")
            << QRectF(0, 0, 200, 150) << QList<QPointF>{{90, 75}, {110, 75}, {100, 80}}
            << QList<QSizeF>{{120, 16}, {120, 16}, {120, 16}} << true;
        // Room for one label at most: the others are left out rather than overlap.
        QTest::addRow("no room for all") << QRectF(0, 0, 60, 50) << QList<QPointF>{{30, 20}, {32, 20}, {34, 20}}
                                         << QList<QSizeF>{{40, 16}, {40, 16}, {40, 16}} << false;
    }

    void crowdedLabelsStayApartAndInside()
    {
        QFETCH(QRectF, plot);
        QFETCH(QList<QPointF>, marks);
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(bool, allPlaced);

        std::vector<MarkLabel> labels;
        for (qsizetype i = 0; i < marks.size(); ++i)
            labels.push_back({marks[i], sizes[i], i % 2 == 0});
        const std::vector<QRectF> boxes = LayOutLabels(plot, labels, MarkRadius);
        // One box per label, in order; a label left out comes back as an empty box.
        QCOMPARE(boxes.size(), labels.size());
        const QString broken = Broken(plot, std::vector<QPointF>(marks.begin(), marks.end()), boxes);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        const auto placed = std::count_if(boxes.begin(), boxes.end(), [](const QRectF &box) { return !box.isEmpty(); });
        // Even the "no room for all" row must place at least one label.
        QVERIFY(placed > 0);
        // The cast gives both sides of QCOMPARE one type.
        if (allPlaced)
            QCOMPARE(placed, qsizetype(boxes.size()));
    }

    void aLoneLabelSitsBesideItsMark_data()
    {
        QTest::addColumn<QPointF>("mark");
        QTest::addColumn<bool>("below");
        QTest::addColumn<QPointF>("topLeft");

        // Offset by 6 on each axis: the box's corner is then √72 ≈ 8.49 from the mark, beyond
        // MarkRadius 6.5.
        QTest::addRow("a root: below to the right") << QPointF(100, 100) << true << QPointF(106, 106);
        QTest::addRow("a vertex: above to the right") << QPointF(100, 100) << false << QPointF(106, 100 - 6 - 16);
        // Placed to the right the box would end at 395 + 6 + 36 = 437, past the plot's 400, so it
        // goes left to x = 353.
        QTest::addRow("at the right edge: to the left") << QPointF(395, 100) << true << QPointF(395 - 6 - 36, 106);
        // Placed below the box would end at 295 + 6 + 16 = 317, past the plot's 300, so it goes
        // above to y = 273.
        QTest::addRow("at the bottom edge: above") << QPointF(100, 295) << true << QPointF(106, 295 - 6 - 16);
    }

    void aLoneLabelSitsBesideItsMark()
    {
        QFETCH(QPointF, mark);
        QFETCH(bool, below);
        QFETCH(QPointF, topLeft);

        // A plot of 400 by 300 at the origin with one Number-sized label.
        const std::vector<QRectF> boxes = LayOutLabels(QRectF(0, 0, 400, 300), {{mark, Number, below}}, MarkRadius);
        // The exact box is compared, so its size must stay Number's.
        QCOMPARE(boxes.front(), QRectF(topLeft, Number));
    }

    // The marks of real problems as the graph lays them out, at the window's sizes.
    void realGraphsKeepTheirLabelsApart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");

        QTest::addRow("X²−3X+2") << "quadratic" << QStringList{"1", "-3", "2"};
        QTest::addRow("X²−X−1") << "quadratic" << QStringList{"1", "-1", "-1"};
        // The y-intercept far above squeezes the roots and the vertex into a line.
        QTest::addRow("X²−100X+2475") << "quadratic" << QStringList{"1", "-100", "2475"};
        QTest::addRow("close turning points") << "cubic" << QStringList{"1", "0", "-0.03", "0"};
        QTest::addRow("(X−10)(X−11)(X−12)") << "cubic" << QStringList{"1", "-33", "362", "-1320"};
        QTest::addRow("lines crossing") << "system2" << QStringList{"1", "1", "2", "1", "-1", "0"};
    }

    void realGraphsKeepTheirLabelsApart()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);

        const PlotDescription plot = Describe(kind, fields);
        // A problem that is not drawn fails here, before any layout is tried.
        QCOMPARE(plot.status, PlotStatus::Drawn);
        for (const QSize size :
             {QSize(300, 200), QSize(400, 480), QSize(480, 360), QSize(640, 480), QSize(1000, 700)}) {
            // The image is only the device for the geometry and font metrics; its pixels are never
            // painted or read.
            const QImage device(size, QImage::Format_ARGB32);
            // Built as the painter builds it, so the marks and boxes are those the graph would
            // draw at this size.
            const GraphGeometry geometry(QRectF(QPointF(0, 0), size), plot, plot.home, GraphExportFont(), &device);
            const std::vector<LaidOutMark> marks =
                LayOutMarks(plot, geometry, QFontMetricsF(GraphExportFont(), &device));
            QVERIFY(!marks.empty());
            std::vector<QPointF> at;
            std::vector<QRectF> boxes;
            for (const LaidOutMark &mark : marks) {
                at.push_back(mark.at);
                boxes.push_back(mark.label);
                // Unlike the crowded cases, every label of a real graph must be placed at every
                // one of these sizes.
                QVERIFY2(!mark.label.isEmpty(), qPrintable(mark.text));
            }
            // Here the frame is the plot the boxes must stay inside.
            const QString broken = Broken(geometry.frame(), at, boxes);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(QStringLiteral("%1 x %2: ").arg(size.width()).arg(size.height()) + broken));
        }
    }
};

// Runs under a QGuiApplication, which the font metrics need.
MORVANE_TEST_MAIN_WITH(TestLabelLayout, QGuiApplication)
#include "TestLabelLayout.moc"
