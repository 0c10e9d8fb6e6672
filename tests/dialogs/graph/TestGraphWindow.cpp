// The Graph window: it follows the page, zooms about the pointer, pans,
// goes back to the home range, shows the pointer's place, saves through the
// dialog seam and keeps its size.

#include "TestMain.h"
#include "dialogs/graph/fGraph.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/graph/GraphExport.h"
#include "solvers/plot/PlotView.h"

#include <QClipboard>
#include <QImageReader>
#include <QScreen>

using namespace Morvane;

namespace {

const GraphColours PageColours = GraphColours::OfPage(clMaroon, clWhite);

void Follow(TfrmGraph &window, Kind kind, const FieldTexts &fields)
{
    window.Follow(kind, fields, "0.00", ".", PageColours);
}

void Wheel(QWidget &window, QPointF at, int notches)
{
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &event);
}

bool Near(double a, double b, double scale)
{
    return std::fabs(a - b) <= 1e-9 * scale;
}

} // namespace

class TestGraphWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    GraphSizeStore Store() const { return GraphSizeStore(m_dir.filePath("Morvane/Graph.ini")); }

private slots:
    void init() { QFile::remove(m_dir.filePath("Graph.ini")); }

    void followsThePage()
    {
        TfrmGraph window(nullptr, Store());
        Follow(window, Kind::Quadratic, {"1", "-3", "2"});
        QCOMPARE(window.Description().status, PlotStatus::Drawn);
        QCOMPARE(window.View(), window.Description().home);

        // Typing on: an incomplete page leaves an empty frame with the hint.
        Follow(window, Kind::Quadratic, {"1", "-", "2"});
        QCOMPARE(window.Description().status, PlotStatus::Empty);
        QVERIFY(QString::fromStdString(window.Description().hint).startsWith("No result yet"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.PointerText().isEmpty());
    }

    // The wheel zooms about the pointer: the point under it stays; dragging
    // moves the view with the pointer; a double click and Home go back home.
    void zoomPanAndReset()
    {
        TfrmGraph window(nullptr, Store());
        window.resize(800, 600);
        Follow(window, Kind::Cubic, {"1", "-6", "11", "-6"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const PlotRange home = window.View();

        const QPointF pointer = window.Geometry().frame().center() + QPointF(100, -50);
        const PlotPoint under = window.Geometry().toPlot(pointer);
        Wheel(window, pointer, 2);
        QVERIFY(window.View().width() < home.width() * 0.8);
        const PlotPoint stillUnder = window.Geometry().toPlot(pointer);
        QVERIFY(Near(stillUnder.x, under.x, home.width()) && Near(stillUnder.y, under.y, home.height()));
        Wheel(window, pointer, -2);
        QVERIFY(Near(window.View().width(), home.width(), home.width()));

        const PlotRange before = window.View();
        const QPoint from = window.Geometry().frame().center().toPoint();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(80, 40), window.mapToGlobal(from + QPoint(80, 40)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 40));
        const QRectF frame = window.Geometry().frame();
        QVERIFY(Near(window.View().xMin, before.xMin - 80 / frame.width() * before.width(), before.width()));
        QVERIFY(Near(window.View().yMin, before.yMin + 40 / frame.height() * before.height(), before.height()));
        QCOMPARE(window.View().width(), before.width());

        QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, from);
        QCOMPARE(window.View(), home);
        Wheel(window, pointer, 3);
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.View(), home);

        // A change of the page keeps the zoom while the problem stays, and goes home when it changes.
        Wheel(window, pointer, 1);
        const PlotRange zoomed = window.View();
        window.Follow(Kind::Cubic, {"1", "-6", "11", "-6"}, "0.0", ".", PageColours);
        QCOMPARE(window.View(), zoomed);
        Follow(window, Kind::Cubic, {"1", "-6", "11", "-7"});
        QCOMPARE(window.View(), window.Description().home);
    }

    // By keys: + and - zoom about the centre, which stays; the arrows move
    // the view by a tenth of it; Home goes back home.
    void keysZoomAndPan_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("zoom");  // the view's new width and height, to the old
        QTest::addColumn<double>("right"); // the centre's move, in widths of the view
        QTest::addColumn<double>("up");    // and in heights
        QTest::addRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 0.85 << 0.0 << 0.0;
        QTest::addRow("= (+ unshifted)") << int(Qt::Key_Equal) << 0 << 0.85 << 0.0 << 0.0;
        QTest::addRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 0.85 << 0.0 << 0.0;
        QTest::addRow("-") << int(Qt::Key_Minus) << 0 << 1 / 0.85 << 0.0 << 0.0;
        QTest::addRow("left") << int(Qt::Key_Left) << 0 << 1.0 << -0.1 << 0.0;
        QTest::addRow("right") << int(Qt::Key_Right) << 0 << 1.0 << 0.1 << 0.0;
        QTest::addRow("up") << int(Qt::Key_Up) << 0 << 1.0 << 0.0 << 0.1;
        QTest::addRow("down") << int(Qt::Key_Down) << 0 << 1.0 << 0.0 << -0.1;
    }
    void keysZoomAndPan()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, zoom);
        QFETCH(double, right);
        QFETCH(double, up);
        TfrmGraph window(nullptr, Store());
        Follow(window, Kind::Cubic, {"1", "-6", "11", "-6"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const PlotRange home = window.View();
        QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const PlotRange view = window.View();
        QVERIFY(Near(view.width(), zoom * home.width(), home.width()));
        QVERIFY(Near(view.height(), zoom * home.height(), home.height()));
        QVERIFY(Near(view.xMin + view.xMax, home.xMin + home.xMax + 2 * right * home.width(), home.width()));
        QVERIFY(Near(view.yMin + view.yMax, home.yMin + home.yMax + 2 * up * home.height(), home.height()));
        QTest::keyClick(&window, Qt::Key_Home);
        QCOMPARE(window.View(), home);
    }

    // Ctrl+C puts the picture on the clipboard, and Escape closes the window.
    void keysCopyAndClose()
    {
        TfrmGraph window(nullptr, Store());
        window.resize(500, 400);
        Follow(window, Kind::Linear, {"2", "-1"});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(500, 400));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void pointerPlaceInTheCorner()
    {
        TfrmGraph window(nullptr, Store());
        window.resize(800, 600);
        Follow(window, Kind::Linear, {"2", "-1"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const GraphGeometry geometry = window.Geometry();
        const QImage away = window.grab().toImage();
        const QPoint at = geometry.toPixel(0.4, 0).toPoint();
        QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        // In the page's decimals, as the captions show numbers.
        QCOMPARE(window.PointerText(), QString("x = 0.40, P(x) = \u22120.20"));

        // The picture changes only by the box in the frame's top right corner.
        const QImage over = window.grab().toImage();
        QRect changed;
        for (int y = 0; y < over.height(); ++y)
            for (int x = 0; x < over.width(); ++x)
                if (over.pixel(x, y) != away.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        const QRectF frame = geometry.frame();
        QVERIFY(changed.width() > 50);
        QVERIFY2(std::fabs(changed.right() + 1 - (frame.right() - 4)) <= 1 &&
                     std::fabs(changed.top() - (frame.top() + 4)) <= 1,
                 qPrintable(QString("box at %1,%2 %3x%4")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
    }

    void savesThroughTheDialogSeam_data()
    {
        QTest::addColumn<int>("action"); // 0 PNG, 1 SVG, 2 PDF
        QTest::addColumn<QString>("suffix");
        QTest::addRow("PNG") << 0 << "png";
        QTest::addRow("SVG") << 1 << "svg";
        QTest::addRow("PDF") << 2 << "pdf";
    }
    void savesThroughTheDialogSeam()
    {
        QFETCH(int, action);
        QFETCH(QString, suffix);
        if (action == 1 && !CanRenderGraphSvg())
            QSKIP("built without Qt SVG");
        ScriptedDialogs dialogs;
        const QString path = m_dir.filePath("saved." + suffix);
        dialogs.answerFile(path);
        TfrmGraph window(nullptr, Store());
        window.resize(500, 400);
        Follow(window, Kind::System2, {"1", "1", "3", "1", "-1", "1"});
        void (TfrmGraph::*const saves[])() = {&TfrmGraph::SaveAsPng, &TfrmGraph::SaveAsSvg, &TfrmGraph::SaveAsPdf};
        (window.*saves[action])();
        QVERIFY(dialogs.unexpected.isEmpty());
        QCOMPARE(dialogs.files.size(), 1);
        QCOMPARE(dialogs.files.front().defaultSuffix, suffix);
        if (action == 0) {
            QCOMPARE(QImageReader(path).size(), QSize(500, 400)); // read and closed: Windows removes no open file
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains(action == 1 ? "<svg" : "%PDF-"));
        }

        // Cancelled: nothing is written.
        dialogs.answerFile(QString());
        QFile::remove(path);
        window.SaveAsPng();
        QVERIFY(!QFile::exists(path));
    }

    // The context menu offers PDF beside PNG; SVG only where the build has it,
    // and says so where it has not.
    void saveEntriesOfTheMenu()
    {
        TfrmGraph window(nullptr, Store());
        QStringList entries;
        for (const QAction *action : window.actions())
            entries << action->text() + (action->isEnabled() ? "" : " [disabled]");
        QVERIFY2(entries.contains("Save as PNG...") && entries.contains("Save as PDF..."),
                 qPrintable(entries.join('|')));
        QVERIFY2(entries.contains(CanRenderGraphSvg() ? "Save as SVG..."
                                                      : "Save as SVG (not available in this build) [disabled]"),
                 qPrintable(entries.join('|')));
    }

    void keepsItsSize()
    {
        {
            TfrmGraph window(nullptr, Store());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(700, 450);
            window.close();
        }
        TfrmGraph again(nullptr, Store());
        QCOMPARE(again.size(), QSize(700, 450));
    }

    // A kept size larger than the screen, and a resize beyond it, give a
    // window no larger than the screen's free area.
    void staysWithinTheScreen()
    {
        Store().Save(QSize(10000, 10000));
        TfrmGraph window(nullptr, Store());
        const QSize room = window.screen()->availableGeometry().size();
        QVERIFY2(room.width() < 10000 && room.height() < 10000, "a screen this large proves nothing");
        QCOMPARE(window.size(), room);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(10000, 10000);
        QVERIFY(window.width() <= room.width() && window.height() <= room.height());
        window.close();
        QCOMPARE(Store().Load(), std::optional<QSize>(window.size()));
    }
};

MORVANE_TEST_MAIN(TestGraphWindow)
#include "TestGraphWindow.moc"
