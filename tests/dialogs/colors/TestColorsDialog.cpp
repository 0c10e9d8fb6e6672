/*
 * Qt widget tests for the colors dialog TfrmColor, driving its two ColorListBox drop-downs, OK and
 * Cancel through real key and mouse events. init builds a fresh dialog for each test row and
 * cleanup destroys it. run opens the modal dialog with Execute and performs a test's steps from a
 * zero-delay timer once the modal loop is running. It returns the choice Execute gives, which the
 * rows expect to be empty when the dialog was cancelled or closed. Controls are found by object
 * name, so renaming a widget in the dialog breaks these tests.
 */
#include "TestMain.h"

#include "dialogs/colors/ColorListBox.h"
#include "dialogs/colors/fColor.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <functional>

namespace {
// ColorValue keeps red in the lowest byte and blue in the highest, as the list of sixteen shows
// with Red 255 and Blue 16711680; so Navy is 0x800000 and Yellow 0x00FFFF.
constexpr ColorValue Green = 0x008000;
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;
constexpr ColorValue Aqua = 0xFFFF00;
} // namespace

class TestColorsDialog : public QObject {
    Q_OBJECT

private:
    template <typename Control>
    Control *control(const char *name)
    {
        auto *found = m_dialog->findChild<Control *>(QString::fromLatin1(name));
        // A missing control stops the whole run with qFatal rather than handing the test a null
        // pointer to dereference.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    ColorListBox *backgroundList() { return control<ColorListBox>("clbBackgroundColor"); }
    ColorListBox *textList() { return control<ColorListBox>("clbTextColor"); }

    // Runs the modal dialog and performs `steps` once it is on screen. A dialog
    // the steps leave open is closed and reported, so that no test hangs.
    std::optional<ColorChoice> run(ColorValue background, ColorValue text, const std::function<void()> &steps)
    {
        bool leftOpen = false;
        // The timer is owned by the dialog and fires only after Execute has entered its modal
        // event loop, so the steps see the dialog on screen. The lambda captures leftOpen by
        // reference, which stays valid because the lambda runs before Execute returns.
        QTimer::singleShot(0, m_dialog.get(), [&] {
            // A failing QCOMPARE or QVERIFY inside steps returns only from this lambda and leaves
            // the dialog open; the check below then rejects it so that Execute still returns.
            steps();
            if (m_dialog->isVisible()) {
                leftOpen = true;
                m_dialog->reject();
            }
        });
        const auto result = m_dialog->Execute(background, text);
        if (leftOpen)
            qWarning("the dialog was still open after the test steps");
        // Set only after Execute returns, so it reflects the most recent opening alone.
        m_leftOpen = leftOpen;
        return result;
    }

    std::unique_ptr<TfrmColor> m_dialog;
    bool m_leftOpen = false;

private slots:
    // Each test row gets its own dialog, so state such as a Custom entry never carries from one
    // row to the next; within one row, successive runs reuse the same dialog.
    void init()
    {
        m_dialog = std::make_unique<TfrmColor>();
        m_leftOpen = false;
    }

    void cleanup() { m_dialog.reset(); }

    void fixedLayout()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Colors"));
        // Equal minimum and maximum sizes fix the dialog at 171 x 134.
        QCOMPARE(m_dialog->minimumSize(), QSize(171, 134));
        QCOMPARE(m_dialog->maximumSize(), QSize(171, 134));
        QCOMPARE(control<QLabel>("lbl1")->text(), QStringLiteral("Background color"));
        QCOMPARE(control<QLabel>("lbl2")->text(), QStringLiteral("Text color"));
        QCOMPARE(control<QPushButton>("btnOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(control<QPushButton>("btnCancel")->text(), QStringLiteral("&Cancel"));
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void sixteenColoursWithSwatches_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<ColorValue>("value");
        // Index order matters: the keys rows step by one entry, from Maroon (index 1) to Green (2)
        // and from White (15) to Aqua (14).
        const QList<QPair<QString, ColorValue>> expected{
            {"Black", 0},         {"Maroon", 128},       {"Green", 32768},   {"Olive", 32896},
            {"Navy", 8388608},    {"Purple", 8388736},   {"Teal", 8421376},  {"Gray", 8421504},
            {"Silver", 12632256}, {"Red", 255},          {"Lime", 65280},    {"Yellow", 65535},
            {"Blue", 16711680},   {"Fuchsia", 16711935}, {"Aqua", 16776960}, {"White", 16777215}};
        for (int i = 0; i < expected.size(); ++i)
            QTest::addRow("%d %s", i, qPrintable(expected[i].first)) << i << expected[i].first << expected[i].second;
    }

    void sixteenColoursWithSwatches()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(ColorValue, value);
        // Both lists must hold the same sixteen entries in the same order.
        for (ColorListBox *list : {backgroundList(), textList()}) {
            QCOMPARE(list->count(), 16);
            QCOMPARE(list->itemText(index), name);
            QCOMPARE(list->itemData(index).value<ColorValue>(), value);
            // The centre pixel of the icon, rendered at the list's icon size, must equal the
            // entry's colour as converted by ColorFromValue.
            const QImage swatch = list->itemIcon(index).pixmap(list->iconSize()).toImage();
            QCOMPARE(swatch.pixelColor(swatch.rect().center()), ColorFromValue(value));
        }
    }

    void openingShowsGivenColoursAndFocusesOK_data()
    {
        QTest::addColumn<ColorValue>("background");
        QTest::addColumn<ColorValue>("text");
        QTest::addColumn<QString>("backgroundName");
        QTest::addColumn<QString>("textName");
        QTest::addRow("maroon and white") << clMaroon << clWhite << "Maroon"
                                          << "White";
        QTest::addRow("navy and yellow") << Navy << Yellow << "Navy"
                                         << "Yellow";
        QTest::addRow("the same colour twice") << Green << Green << "Green"
                                               << "Green";
        // 0x123456 is none of the sixteen colours, so the background list must show an added
        // Custom entry.
        QTest::addRow("a colour outside the sixteen") << ColorValue(0x123456) << clWhite << "Custom"
                                                      << "White";
    }

    void openingShowsGivenColoursAndFocusesOK()
    {
        QFETCH(ColorValue, background);
        QFETCH(ColorValue, text);
        QFETCH(QString, backgroundName);
        QFETCH(QString, textName);
        // A choice left in the lists by a cancelled opening must not show again.
        run(Aqua, Aqua, [&] {
            // Index 0 is Black. The cancelled opening leaves it selected in the reused dialog, so
            // the second run checks that Execute sets both lists again.
            backgroundList()->setCurrentIndex(0);
            m_dialog->reject();
        });
        run(background, text, [&] {
            QCOMPARE(backgroundList()->currentText(), backgroundName);
            QCOMPARE(textList()->currentText(), textName);
            // Focus starts on OK, which is why pressing Return at once accepts the dialog in
            // enterAtOnceKeepsTheColours.
            QCOMPARE(m_dialog->focusWidget(), control<QPushButton>("btnOK"));
            m_dialog->reject();
        });
        QVERIFY(!m_leftOpen);
    }

    void enterAtOnceKeepsTheColours_data()
    {
        QTest::addColumn<ColorValue>("background");
        QTest::addColumn<ColorValue>("text");
        QTest::addRow("maroon and white") << clMaroon << clWhite;
        QTest::addRow("colours outside the sixteen stay unchanged") << ColorValue(0x123456) << ColorValue(0xFEDCBA);
    }

    void enterAtOnceKeepsTheColours()
    {
        QFETCH(ColorValue, background);
        QFETCH(ColorValue, text);
        // Return goes to OK, which has the focus at opening, so the colours come back unchanged,
        // including values that only a Custom entry can hold.
        const auto choice = run(background, text, [&] { QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Return); });
        QCOMPARE(choice, std::optional(ColorChoice{background, text}));
    }

    void customEntryOnlyWhileNeeded()
    {
        run(ColorValue(0x123456), clWhite, [&] {
            // The custom background adds one entry to its own list only; reopening the same dialog
            // with a standard colour must drop that entry again.
            QCOMPARE(backgroundList()->count(), 17);
            QCOMPARE(textList()->count(), 16);
            m_dialog->reject();
        });
        run(clMaroon, clWhite, [&] {
            QCOMPARE(backgroundList()->count(), 16);
            m_dialog->reject();
        });
    }

    void mouse_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("applied");
        QTest::addRow("OK applies") << "btnOK" << true;
        QTest::addRow("Cancel applies nothing") << "btnCancel" << false;
        QTest::addRow("close button applies nothing") << "" << false;
    }

    void mouse()
    {
        QFETCH(QString, closing);
        QFETCH(bool, applied);
        const auto choice = run(clMaroon, clWhite, [&] {
            backgroundList()->setCurrentIndex(backgroundList()->findText("Navy"));
            textList()->setCurrentIndex(textList()->findText("Yellow"));
            // An empty name stands for the window's close button, simulated here with close().
            if (closing.isEmpty())
                m_dialog->close();
            else
                QTest::mouseClick(m_dialog->findChild<QPushButton *>(closing), Qt::LeftButton);
        });
        // OK returns the colours picked in the lists, while Cancel and close return no choice at
        // all.
        QCOMPARE(choice, applied ? std::optional(ColorChoice{Navy, Yellow}) : std::nullopt);
        QVERIFY(!m_leftOpen);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<int>>("keys"); // with modifiers, as QKeyCombination::toCombined()
        QTest::addColumn<std::optional<ColorChoice>>("expected");
        // Every row opens with Maroon and White, so a row that expects these back means the dialog
        // was accepted without a change.
        const std::optional<ColorChoice> unchanged = ColorChoice{clMaroon, clWhite};
        QTest::addRow("Enter on OK") << "btnOK" << QList<int>{Qt::Key_Return} << unchanged;
        QTest::addRow("keypad Enter on OK") << "btnOK" << QList<int>{Qt::Key_Enter} << unchanged;
        // Down moves the background from Maroon to Green, and Return on the closed list then
        // accepts the dialog.
        QTest::addRow("Down, Enter in background list")
            << "clbBackgroundColor" << QList<int>{Qt::Key_Down, Qt::Key_Return}
            << std::optional(ColorChoice{Green, clWhite});
        QTest::addRow("Up, keypad Enter in text list")
            << "clbTextColor" << QList<int>{Qt::Key_Up, Qt::Key_Enter} << std::optional(ColorChoice{clMaroon, Aqua});
        QTest::addRow("Escape on OK") << "btnOK" << QList<int>{Qt::Key_Escape} << std::optional<ColorChoice>();
        QTest::addRow("Down, Escape in background list")
            << "clbBackgroundColor" << QList<int>{Qt::Key_Down, Qt::Key_Escape} << std::optional<ColorChoice>();
        QTest::addRow("Enter on Cancel") << "btnCancel" << QList<int>{Qt::Key_Return} << std::optional<ColorChoice>();
        // Alt+O and Alt+C are the accelerators of &OK and &Cancel, and they must work while a list
        // has the focus.
        QTest::addRow("Down, Alt+O in background list")
            << "clbBackgroundColor" << QList<int>{Qt::Key_Down, (Qt::ALT | Qt::Key_O).toCombined()}
            << std::optional(ColorChoice{Green, clWhite});
        QTest::addRow("Down, Alt+C in background list")
            << "clbBackgroundColor" << QList<int>{Qt::Key_Down, (Qt::ALT | Qt::Key_C).toCombined()}
            << std::optional<ColorChoice>();
    }

    void keys()
    {
        QFETCH(QString, target);
        QFETCH(QList<int>, keys);
        QFETCH(std::optional<ColorChoice>, expected);
        const auto choice = run(clMaroon, clWhite, [&] {
            m_dialog->activateWindow(); // accelerators act in the active window
            QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
            auto *widget = m_dialog->findChild<QWidget *>(target);
            widget->setFocus();
            for (int key : keys) {
                // Each int packs a key together with its modifiers; it is split again here so
                // QTest presses the modifiers along with the key.
                const QKeyCombination combination = QKeyCombination::fromCombined(key);
                QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
            }
            // A button pressed by its accelerator clicks itself a moment later.
            QTRY_VERIFY(!m_dialog->isVisible());
        });
        QCOMPARE(choice, expected);
        QVERIFY(!m_leftOpen);
    }

    void enterOnAnOpenListOnlyPicksTheEntry()
    {
        const auto choice = run(clMaroon, clWhite, [&] {
            ColorListBox *list = backgroundList();
            list->setFocus();
            list->showPopup();
            // Once the popup is shown, the list's view can be found as a QListView child of the
            // list.
            QListView *popup = list->findChild<QListView *>();
            QVERIFY(popup && popup->isVisible());
            popup->setCurrentIndex(popup->model()->index(4, 0)); // Navy
            // Return in the open popup only picks Navy and closes the popup. The dialog must stay
            // open until the second Return, on the closed list, accepts it.
            QTest::keyClick(popup, Qt::Key_Return);
            QVERIFY(m_dialog->isVisible());
            QCOMPARE(list->currentText(), QStringLiteral("Navy"));
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(choice, std::optional(ColorChoice{Navy, clWhite}));
    }

    void focusOrder()
    {
        run(clMaroon, clWhite, [&] {
            // Starting from OK, which has the focus at opening, four Tabs must visit Cancel, then
            // the two lists, and come back to OK.
            for (const char *next : {"btnCancel", "clbBackgroundColor", "clbTextColor", "btnOK"}) {
                QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Tab);
                QCOMPARE(m_dialog->focusWidget()->objectName(), QString::fromLatin1(next));
            }
            m_dialog->reject();
        });
    }

    // Qt names a drop-down list by its accessible name on Windows and by the
    // label it relates to on Linux.
    void listsAreNamedByTheirLabels()
    {
        for (const auto &[list, label] : {std::pair{"clbBackgroundColor", "lbl1"}, std::pair{"clbTextColor", "lbl2"}}) {
            auto *box = control<ColorListBox>(list);
            QCOMPARE(box->accessibleName(), control<QLabel>(label)->text());
            // Exactly one Label relation is required, and it must point at the list's own label.
            const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.front().first->object(), control<QLabel>(label));
        }
    }

    void centredOverTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 80, 548, 401);
        main.show();
        // The dialog of a main window, gone before it.
        m_dialog = std::make_unique<TfrmColor>(&main);
        // The guard is declared after main, so it runs first when the function ends and destroys
        // the dialog while its parent still exists.
        const auto dropDialog = qScopeGuard([this] { m_dialog.reset(); });
        run(clMaroon, clWhite, [&] {
            const QRect mainFrame = main.frameGeometry();
            const QRect frame = m_dialog->frameGeometry();
            // Centring uses integer halving: a 171-wide frame over a main frame 548 wide at x 100
            // would sit at 100 + 274 - 85 = 289.
            QCOMPARE(frame.left(), mainFrame.left() + mainFrame.width() / 2 - frame.width() / 2);
            QCOMPARE(frame.top(), mainFrame.top() + mainFrame.height() / 2 - frame.height() / 2);
            m_dialog->reject();
        });
    }
};

MORVANE_TEST_MAIN(TestColorsDialog)
#include "TestColorsDialog.moc"
