// Where the graph window first opens: whole on the screen, at least 480 x 360,
// and never over the main window's fields; beside the main window where a side
// has room, else with the main window moved along the screen, else over the
// band below the fields, and on a screen too small for both at opposite edges.

#include "TestMain.h"
#include "dialogs/graph/GraphPlacement.h"

#include <QMargins>

namespace {

const QSize MainClient(542, 356);
const QSize GraphClient(640, 480);
// The window manager's frames: none (as offscreen), a thin one and a thick one.
const QMargins NoFrame;
const QMargins ThinFrame(1, 20, 1, 1);
const QMargins ThickFrame(8, 31, 8, 8);

QSize Framed(QSize client, const QMargins &frame)
{
    return client.grownBy(frame);
}

QRect MainAt(QPoint topLeft, const QMargins &frame)
{
    return QRect(topLeft, Framed(MainClient, frame));
}

// The page area between the two 50-pixel bands of the main window.
QRect FieldsOf(const QRect &main, const QMargins &frame)
{
    return QRect(main.left() + frame.left(), main.top() + frame.top() + 50, MainClient.width(), 256);
}

GraphPlace Place(const QRect &main, const QRect &screen, const QMargins &frame)
{
    return PlaceBeside(main, FieldsOf(main, frame), screen, Framed(GraphClient, frame),
                       Framed(GraphOpeningSmallest, frame));
}

} // namespace

class TestGraphPlacement : public QObject {
    Q_OBJECT

private slots:
    // The main window where it first opens, centred, and at the screen's edges.
    void opensWholeAndClearOfTheFields_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPointF>("mainAt"); // 0 to 1 across the room the screen leaves the main window

        const QList<std::pair<const char *, QRect>> screens = {
            {"1280x1024", QRect(0, 0, 1280, 1024)},
            {"1366x768", QRect(0, 0, 1366, 768)},
            {"1366x768, panel at the top", QRect(0, 32, 1366, 736)},
            {"1920x1080", QRect(0, 0, 1920, 1080)},
            {"1920x1080, panel at the bottom, second screen", QRect(1366, 0, 1920, 1040)},
            {"2560x1440 at scale 2", QRect(0, 0, 1280, 720)},
        };
        const QList<std::pair<const char *, QMargins>> frames = {
            {"no frame", NoFrame}, {"thin frame", ThinFrame}, {"thick frame", ThickFrame}};
        const QList<std::pair<const char *, QPointF>> places = {
            {"centred", {0.5, 0.5}}, {"top left", {0, 0}}, {"bottom right", {1, 1}}, {"top right", {1, 0}}};
        for (const auto &[screenName, screen] : screens)
            for (const auto &[frameName, frame] : frames)
                for (const auto &[placeName, at] : places)
                    QTest::addRow("%s, %s, %s", screenName, frameName, placeName) << screen << frame << at;
    }

    void opensWholeAndClearOfTheFields()
    {
        QFETCH(QRect, screen);
        QFETCH(QMargins, frame);
        QFETCH(QPointF, mainAt);

        const QSize outer = Framed(MainClient, frame);
        const QRect main = MainAt(screen.topLeft() + QPoint(int(mainAt.x() * (screen.width() - outer.width())),
                                                            int(mainAt.y() * (screen.height() - outer.height()))),
                                  frame);
        const GraphPlace place = Place(main, screen, frame);
        QVERIFY(screen.contains(place.window));
        QVERIFY(screen.contains(place.main));
        QCOMPARE(place.main.size(), main.size());
        const QSize client = place.window.size().shrunkBy(frame);
        QVERIFY2(client.width() >= 480 && client.height() >= 360,
                 qPrintable(QStringLiteral("%1 x %2").arg(client.width()).arg(client.height())));
        QVERIFY(!place.window.intersects(FieldsOf(place.main, frame)));
        // The title bar and the band above the fields stay uncovered too.
        QVERIFY(!place.window.intersects(QRect(place.main.topLeft(), FieldsOf(place.main, frame).topRight())));
    }

    void placesAsAPolishedProgramWould_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("mainMovedTo");

        const QSize graph = Framed(GraphClient, ThinFrame); // 642 x 501
        const QSize smallest = Framed(GraphOpeningSmallest, ThinFrame);

        // A wide screen: to the right, tops level.
        QTest::addRow("1920x1080: right") << QRect(0, 0, 1920, 1080) << MainAt({688, 351}, ThinFrame)
                                          << QRect(QPoint(688 + 544 + 8, 351), graph) << QPoint(688, 351);
        // No room on the right: to the left, against the main window.
        QTest::addRow("left") << QRect(0, 0, 1920, 1080) << MainAt({1300, 100}, ThinFrame)
                              << QRect(QPoint(1300 - 8 - 642, 100), graph) << QPoint(1300, 100);
        // Too low for the window's height beside it: pulled up into the screen.
        QTest::addRow("right, pulled up") << QRect(0, 0, 1920, 1080) << MainAt({100, 700}, ThinFrame)
                                          << QRect(QPoint(652, 1080 - 501), graph) << QPoint(100, 700);
        // A screen that starts away from 0 (a second screen, a panel on the left).
        QTest::addRow("offset screen") << QRect(1920, 30, 1920, 1050) << MainAt({2609, 340}, ThinFrame)
                                       << QRect(QPoint(3161, 340), graph) << QPoint(2609, 340);
        // A side with room for less than the wanted size but more than the
        // smallest: there, smaller, and the main window stays.
        QTest::addRow("1600x900: right, narrower") << QRect(0, 0, 1600, 900) << MainAt({528, 261}, ThinFrame)
                                                   << QRect(1080, 261, 520, 501) << QPoint(528, 261);
        // Centred, no side has room: the main window moves left as far as
        // makes room on the right (below there would be too little).
        QTest::addRow("1366x768: main moves left") << QRect(0, 0, 1366, 768) << MainAt({411, 195}, ThinFrame)
                                                   << QRect(QPoint(724, 195), graph) << QPoint(172, 195);
        // Room for the whole window both beside and below once the main
        // window moves: the shorter move, up.
        QTest::addRow("1280x1024: main moves up") << QRect(0, 0, 1280, 1024) << MainAt({368, 323}, ThinFrame)
                                                  << QRect(QPoint(368, 523), graph) << QPoint(368, 138);
        QTest::addRow("2560x1440 at scale 2: main moves left")
            << QRect(0, 0, 1280, 720) << MainAt({368, 171}, ThinFrame) << QRect(QPoint(638, 171), graph)
            << QPoint(86, 171);
        // Clear of the whole main window nowhere, even moved: the main window
        // goes to the top and the window covers its bottom band.
        QTest::addRow("1024x720: over the bottom band")
            << QRect(0, 0, 1024, 720) << MainAt({240, 171}, ThinFrame) << QRect(240, 334, 642, 386) << QPoint(240, 0);
        // Too small for both (1920x1080 at scale 2): the main window at the
        // left edge, the window at the right one at its smallest, over a
        // strip of the page.
        QTest::addRow("960x540: opposite edges") << QRect(0, 0, 960, 540) << MainAt({208, 81}, ThinFrame)
                                                 << QRect(QPoint(960 - 482, 81), smallest) << QPoint(0, 81);
    }

    void placesAsAPolishedProgramWould()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, window);
        QFETCH(QPoint, mainMovedTo);

        const GraphPlace place = Place(main, screen, ThinFrame);
        QCOMPARE(place.window, window);
        QCOMPARE(place.main, QRect(mainMovedTo, main.size()));
    }
};

MORVANE_TEST_MAIN(TestGraphPlacement)
#include "TestGraphPlacement.moc"
