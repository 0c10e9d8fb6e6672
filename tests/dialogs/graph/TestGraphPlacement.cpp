// Where the graph window first opens: beside the main window at its wanted
// size where a side has room, smaller on the roomiest side where none has,
// and at the screen's edge only where no side has room even for that.

#include "TestMain.h"
#include "dialogs/graph/GraphPlacement.h"

namespace {

const QSize Wanted(656, 510);
const QSize Smallest(256, 210);

} // namespace

class TestGraphPlacement : public QObject {
    Q_OBJECT

private slots:
    void placesBesideWithoutCoveringTheMainWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("expected");

        // A wide screen: to the right, tops level.
        QTest::addRow("right") << QRect(0, 0, 1920, 1080) << QRect(689, 340, 542, 390)
                               << QRect(QPoint(1239, 340), Wanted);
        // No room on the right: to the left, against the main window.
        QTest::addRow("left") << QRect(0, 0, 1920, 1080) << QRect(1300, 100, 542, 390)
                              << QRect(QPoint(1300 - 8 - 656, 100), Wanted);
        // Too low for the window's height beside it: pulled up into the screen.
        QTest::addRow("right, pulled up")
            << QRect(0, 0, 1920, 1080) << QRect(100, 800, 542, 250) << QRect(QPoint(650, 1080 - 510), Wanted);
        // A screen that starts away from 0 (a second screen, a panel on the left).
        QTest::addRow("offset screen") << QRect(1920, 30, 1920, 1050) << QRect(2609, 340, 542, 390)
                                       << QRect(QPoint(3159, 340), Wanted);
        // Centred on 1280 x 1024: no side holds the whole window; below has
        // the most room, so it goes there, lower, with the screen's width.
        QTest::addRow("below, smaller") << QRect(0, 0, 1280, 1024) << QRect(369, 317, 542, 390)
                                        << QRect(369, 715, 656, 1024 - 715);
        // Tall enough beside it but narrow on both sides and little room
        // above and below: narrower, on the right.
        QTest::addRow("right, narrower") << QRect(0, 0, 1366, 768) << QRect(412, 150, 542, 468)
                                         << QRect(QPoint(962, 150), QSize(1366 - 962, 510));
    }

    void placesBesideWithoutCoveringTheMainWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, expected);

        const QRect place = PlaceBeside(main, screen, Wanted, Smallest);
        QCOMPARE(place, expected);
        QVERIFY(screen.contains(place));
        QVERIFY(!place.intersects(main));
    }

    // A screen with no room on any side even for the smallest window: the
    // window keeps its size at the edge of the roomier side, as much on the
    // screen as it fits.
    void withoutRoomGoesToTheRoomierEdge_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<int>("left");

        QTest::addRow("right roomier") << QRect(100, 60, 542, 390) << 800 - 656;
        QTest::addRow("left roomier") << QRect(200, 60, 542, 390) << 0;
    }

    void withoutRoomGoesToTheRoomierEdge()
    {
        QFETCH(QRect, main);
        QFETCH(int, left);

        const QRect place = PlaceBeside(main, QRect(0, 0, 800, 600), Wanted, Smallest);
        QCOMPARE(place, QRect(QPoint(left, 60), Wanted));
    }
};

MORVANE_TEST_MAIN(TestGraphPlacement)
#include "TestGraphPlacement.moc"
