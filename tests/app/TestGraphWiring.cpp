// The graph window as the main window opens it: Ctrl+G and the page's
// "Show graph" entry, and the window following the page on display (its
// fields, decimal places, colours and a turn to another page) while it is open.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/MorvaneProgram.h"
#include "common/list/ListDatabasePath.h"
#include "dialogs/graph/fGraph.h"
#include "dialogs/shared/DialogSeam.h"

#include <QMenu>

using Morvane::Kind;
using Morvane::PlotStatus;

namespace {
// In this ColorValue byte order, 0x800000 is the colour that followsThePageOnDisplay expects to
// find painted as Qt::darkBlue.
constexpr ColorValue Navy = 0x800000;

// The labels of the root marks, in the page's order (X1, X2).
QStringList RootLabels(const TfrmGraph &graph)
{
    QStringList labels;
    // Only marks of kind Root are kept, in the order the description lists them.
    for (const Morvane::PlotMark &mark : graph.Description().marks) {
        if (mark.kind == Morvane::MarkKind::Root)
            labels.append(QString::fromStdString(mark.label));
    }
    return labels;
}

} // namespace

// Each test builds the whole MorvaneProgram, so the graph window is opened by the real main form
// and found as its child. The scripted dialogs are created first and checked in cleanup for any
// dialog that nothing expected.
class TestGraphWiring : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<MorvaneProgram> m_program;

    TfrmMain &main() { return m_program->MainForm(); }
    // Returns nullptr until a graph window is first asked for. A closed window is still found, as
    // aClosedWindowCatchesUpWhenOpened relies on.
    TfrmGraph *graph() { return main().findChild<TfrmGraph *>(); }

    QLineEdit *field(const QString &name) { return qobject_cast<QLineEdit *>(main().PageControl(name)); }

    void chooseKind(Kind kind)
    {
        // The kind is picked through the selector as a user would, by its kindIndex.
        MainWindowFixture::choose(main().findChild<QComboBox *>(QStringLiteral("cmbListOfEquations")),
                                  Morvane::InfoOf(kind).kindIndex);
    }

    QAction *showGraphEntry(Kind kind)
    {
        // The page is found as the parent of the kind's first input field, and the entry by object
        // name inside the page's menu.
        const std::string first = Morvane::InputFieldNames(Morvane::InfoOf(kind)).front();
        QWidget *page = main().PageControl(QString::fromStdString(first))->parentWidget();
        return page->findChild<QMenu *>(QStringLiteral("pumResultInsight"))
            ->findChild<QAction *>(QStringLiteral("pmiShowGraph"));
    }

    // Types 1, -3, 2 (roots 2 and 1), the focus ending in field 3.
    void typeQuadratic()
    {
        // Each field is focused before typing, so the keys reach it and the focus ends in edtKVJ3,
        // which the tests use as the typing position.
        for (const auto &[name, text] : {std::pair{"edtKVJ1", "1"}, {"edtKVJ2", "-3"}, {"edtKVJ3", "2"}}) {
            field(QString::fromLatin1(name))->setFocus();
            QTest::keyClicks(field(QString::fromLatin1(name)), QString::fromLatin1(text));
        }
    }

    // The shortcut is sent to whatever has the focus, the way a user's key press would start from
    // the field they are typing in.
    void pressCtrlG() { QTest::keyClick(main().focusWidget(), Qt::Key_G, Qt::ControlModifier); }

private slots:
    void initTestCase()
    {
        MainWindowFixture::prepareApplication();
        // Closing windows during a test or in cleanup must not make the application quit, because
        // that would end the test run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // The list database is removed before each program starts, so no list saved by an earlier
        // test is loaded.
        QFile::remove(ListDatabasePath());
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<MorvaneProgram>();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        chooseKind(Kind::Quadratic);
    }

    void cleanup()
    {
        // The program is destroyed first, so any dialog raised while shutting down is recorded
        // before the unexpected list is checked.
        m_program.reset();
        QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
        m_dialogs.reset();
    }

    void opensOnTheQuadraticPage_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("Ctrl+G") << true;
        QTest::addRow("Show graph entry") << false;
    }
    void opensOnTheQuadraticPage()
    {
        QFETCH(bool, byKey);
        typeQuadratic();
        QWidget *typingIn = main().focusWidget();
        QVERIFY(!graph());
        if (byKey)
            pressCtrlG();
        else
            showGraphEntry(Kind::Quadratic)->trigger();
        QVERIFY(graph() && graph()->isVisible());
        QCOMPARE(graph()->Description().status, PlotStatus::Drawn);
        // The roots of 1, -3, 2 are shown with the default two decimals, the larger root first.
        QCOMPARE(RootLabels(*graph()), (QStringList{"2.00", "1.00"}));
        // Typing goes on in the field it was in.
        QCOMPARE(QApplication::activeWindow(), &main());
        QCOMPARE(QApplication::focusWidget(), typingIn);

        // Asked again, it is the same window, raised.
        TfrmGraph *first = graph();
        // A second Ctrl+G must not create another window, so exactly one TfrmGraph child may
        // exist.
        pressCtrlG();
        QCOMPARE(main().findChildren<TfrmGraph *>().size(), 1);
        QVERIFY(first->isVisible());
    }

    // Asked for while it is open, the window takes the keyboard, so its keys
    // work at once.
    void askedAgainItTakesTheKeyboard_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("Ctrl+G") << true;
        QTest::addRow("Show graph entry") << false;
    }
    void askedAgainItTakesTheKeyboard()
    {
        QFETCH(bool, byKey);
        typeQuadratic();
        pressCtrlG();
        // After the first opening, the main window keeps the activation; only the second request
        // moves it to the graph. That happens asynchronously, hence QTRY.
        QCOMPARE(QApplication::activeWindow(), &main());
        if (byKey)
            pressCtrlG();
        else
            showGraphEntry(Kind::Quadratic)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), graph());
        QCOMPARE(QApplication::focusWidget(), graph());
        const Morvane::PlotRange home = graph()->View();
        // With the graph focused, '-' must take effect at once, widening the view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
        QVERIFY(graph()->View().width() > home.width());
    }

    void followsThePageOnDisplay()
    {
        typeQuadratic();
        pressCtrlG();
        TfrmGraph *window = graph();

        // Backspace removes "2", leaving the field empty, so the plot has nothing to draw. Typing
        // "-4" then gives 1, -3, -4, that is (X-4)(X+1), and the roots are shown as 4.00 and −1.00
        // with U+2212 as the minus sign.
        QTest::keyClick(field(QStringLiteral("edtKVJ3")), Qt::Key_Backspace);
        QCOMPARE(window->Description().status, PlotStatus::Empty);
        QTest::keyClicks(field(QStringLiteral("edtKVJ3")), QStringLiteral("-4"));
        QCOMPARE(RootLabels(*window), (QStringList{"4.00", "\u22121.00"}));

        // Decimal-places index 3 gives three decimals, and the open window relabels its roots at
        // once.
        MainWindowFixture::choose(main().findChild<QComboBox *>(QStringLiteral("cmbDecimalPlaces")), 3);
        QCOMPARE(RootLabels(*window), (QStringList{"4.000", "\u22121.000"}));

        main().SetBackgroundColor(Navy);
        QCOMPARE(window->grab().toImage().pixelColor(1, 1), QColor(Qt::darkBlue));

        // A page with no graph leaves the window open with status None. Returning to the quadratic
        // page shows the kept fields again with three decimals.
        chooseKind(Kind::Determinant2);
        QCOMPARE(window->Description().status, PlotStatus::None);
        QVERIFY(window->isVisible());

        chooseKind(Kind::Quadratic);
        QCOMPARE(RootLabels(*window), (QStringList{"4.000", "\u22121.000"}));
    }

    // Changes made while the window is closed are shown when it opens again.
    void aClosedWindowCatchesUpWhenOpened()
    {
        typeQuadratic();
        pressCtrlG();
        // The window keeps its old labels while closed. Asking for it again brings it up to date
        // with the edits made meanwhile.
        graph()->close();
        QTest::keyClick(field(QStringLiteral("edtKVJ3")), Qt::Key_Backspace);
        QTest::keyClicks(field(QStringLiteral("edtKVJ3")), QStringLiteral("-4"));
        QCOMPARE(RootLabels(*graph()), (QStringList{"2.00", "1.00"}));
        showGraphEntry(Kind::Quadratic)->trigger();
        QCOMPARE(RootLabels(*graph()), (QStringList{"4.00", "\u22121.00"}));
    }

    void onlyPagesWithAGraphOfferIt_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("offered");
        QTest::addRow("quadratic") << Kind::Quadratic << true;
        QTest::addRow("cubic") << Kind::Cubic << true;
        QTest::addRow("linear") << Kind::Linear << true;
        QTest::addRow("system of 2") << Kind::System2 << true;
        QTest::addRow("system of 3") << Kind::System3 << false;
        QTest::addRow("determinant 2x2") << Kind::Determinant2 << false;
        QTest::addRow("inverse 4x4") << Kind::Inverse4 << false;
    }
    void onlyPagesWithAGraphOfferIt()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, offered);
        chooseKind(kind);
        QAction *entry = showGraphEntry(kind);
        QCOMPARE(entry->text(), QStringLiteral("Show graph\u2026"));
        QCOMPARE(entry->isEnabled(), offered);
        // Ctrl+G on a page without a graph must not create a window at all.
        pressCtrlG();
        QCOMPARE(graph() != nullptr, offered);
    }
};

MORVANE_TEST_MAIN(TestGraphWiring)
#include "TestGraphWiring.moc"
