/*
 * Checks the shared window and dialog helpers: centring one window over another, closing on
 * Escape, message boxes, error reports, the name prompt, RunReportingErrors and special folder
 * paths. Most tests are data driven, and each _data slot supplies the rows that the matching slot
 * fetches. ScriptedDialogs records each message request instead of showing it, so message contents
 * can be checked directly. The real-box tests queue their steps on a zero-delay timer, which runs
 * once the modal box has started its event loop. Tests that call SetMainForm rely on cleanup to
 * clear it again.
 */
#include "TestMain.h"

#include "common/DialogSeam.h"
#include "common/uCommon.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <functional>
#include <stdexcept>

namespace {
// Runs `steps` on the message box once the real dialog is on screen.
int withRealMessageBox(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       const std::function<void(QMessageBox *)> &steps)
{
    // A zero-delay timer fires only when control reaches an event loop, here the modal loop that
    // ShowCenteredMessage enters, so by then the box is the active modal widget. The lambda
    // captures by reference, which holds only while ShowCenteredMessage is still running.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // On failure QVERIFY returns from this lambda only, not from the test slot that called
        // withRealMessageBox.
        QVERIFY(box);
        steps(box);
        // Rejecting a box that the steps left open lets ShowCenteredMessage return, so the test
        // ends instead of waiting on a dialog no one will answer.
        if (box->isVisible()) {
            qWarning("the message box was still open after the test steps");
            box->reject();
        }
    });
    return ShowCenteredMessage(text, type, buttons);
}
} // namespace

class TestCommon : public QObject {
    Q_OBJECT

private slots:
    // The application name is the title ShowErrorReport gives its box, as
    // errorReportAddsFullStopAfterDot expects.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    // realMessageBoxPlacement registers a stack window as the main form, and clearing it after
    // every test keeps a pointer to that destroyed window from reaching the next test.
    void cleanup() { SetMainForm(nullptr); }

    void centerOverFormTakesEachHalfSeparately_data()
    {
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        // Each half is rounded down on its own: left = 100 + 548/2 - 321/2 = 100 + 274 - 160 =
        // 214, and top = 50 + 200 - 67 = 183. Halving the difference instead, 100 + (548 - 321)/2
        // = 100 + 113, would give 213.
        QTest::addRow("321 wide over 548 wide at left 100") << QRect(100, 50, 548, 400) << QSize(321, 134) << QPoint(214, 183);
        QTest::addRow("odd heights") << QRect(0, 10, 200, 401) << QSize(100, 135) << QPoint(50, 143);
        // A window bigger than its reference lands at negative coordinates, 0 + 50 - 160 = -110
        // and 0 + 50 - 100 = -50; CenterOverForm does not pull it back onto the screen.
        QTest::addRow("larger than the reference, not kept on screen") << QRect(0, 0, 100, 100) << QSize(321, 201) << QPoint(-110, -50);
    }

    void centerOverFormTakesEachHalfSeparately()
    {
        QFETCH(QRect, reference);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QWidget referenceWindow;
        referenceWindow.setGeometry(reference);
        QWidget placed;
        placed.resize(window);
        CenterOverForm(&placed, &referenceWindow);
        QCOMPARE(placed.frameGeometry().topLeft(), expected);
    }

    void closeOnEscapeClosesOnlyOnEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closed");
        QTest::addRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::addRow("Enter") << int(Qt::Key_Return) << false;
        QTest::addRow("letter A") << int(Qt::Key_A) << false;
    }

    void closeOnEscapeClosesOnlyOnEscape()
    {
        QFETCH(int, key);
        QFETCH(bool, closed);
        QWidget window;
        // The window is shown first, so a false isVisible afterwards can only come from
        // CloseOnEscape closing it.
        window.show();
        CloseOnEscape(&window, key);
        QCOMPARE(window.isVisible(), !closed);
    }

    void showCenteredMessageTitlesAndResults_data()
    {
        QTest::addColumn<TMsgDlgType>("type");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("result");
        // Each message type brings its own title: Error, Information, Confirm or Warning. The OK
        // rows queue no answer and still expect mrOK.
        QTest::addRow("error, OK") << TMsgDlgType::mtError << int(mbOK) << QList<int>{} << "Error" << int(mrOK);
        QTest::addRow("information, OK") << TMsgDlgType::mtInformation << int(mbOK) << QList<int>{} << "Information" << int(mrOK);
        QTest::addRow("confirmation, Yes") << TMsgDlgType::mtConfirmation << int(mbYes | mbNo) << QList<int>{mrYes} << "Confirm" << int(mrYes);
        QTest::addRow("warning, No") << TMsgDlgType::mtWarning << int(mbYes | mbNo) << QList<int>{mrNo} << "Warning" << int(mrNo);
        // mrCancel stands for closing a Yes/No box by its frame, so the result need not be one of
        // the buttons offered.
        QTest::addRow("information, closed by the frame") << TMsgDlgType::mtInformation << int(mbYes | mbNo) << QList<int>{mrCancel} << "Information" << int(mrCancel);
    }

    void showCenteredMessageTitlesAndResults()
    {
        QFETCH(TMsgDlgType, type);
        QFETCH(int, buttons);
        QFETCH(QList<int>, answer);
        QFETCH(QString, title);
        QFETCH(int, result);
        ScriptedDialogs dialogs;
        for (int each : answer)
            dialogs.answerMessage(each);
        QCOMPARE(ShowCenteredMessage("Calculate something first!", type, TMsgDlgButtons::fromInt(buttons)), result);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &request = dialogs.messages.constFirst();
        QCOMPARE(request.title, title);
        QCOMPARE(request.text, QStringLiteral("Calculate something first!"));
        QCOMPARE(request.type, int(type));
        QCOMPARE(request.buttons, buttons);
        QVERIFY(!request.errorReport);
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    void realMessageBoxKeys_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key"); // 0: closed by the frame
        QTest::addColumn<int>("result");
        // With Yes and No offered, Enter answers Yes and Escape answers No. A box with only OK
        // gives mrOK for both keys, and closing by the frame gives mrCancel in either case.
        QTest::addRow("Yes/No, Enter answers Yes") << int(mbYes | mbNo) << int(Qt::Key_Return) << int(mrYes);
        QTest::addRow("Yes/No, Escape answers No") << int(mbYes | mbNo) << int(Qt::Key_Escape) << int(mrNo);
        QTest::addRow("Yes/No, closed by the frame") << int(mbYes | mbNo) << 0 << int(mrCancel);
        QTest::addRow("OK, Enter") << int(mbOK) << int(Qt::Key_Return) << int(mrOK);
        QTest::addRow("OK, Escape") << int(mbOK) << int(Qt::Key_Escape) << int(mrOK);
        QTest::addRow("OK, closed by the frame") << int(mbOK) << 0 << int(mrCancel);
    }

    void realMessageBoxKeys()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, result);
        const int answer = withRealMessageBox("A new version is available", TMsgDlgType::mtInformation,
                                              TMsgDlgButtons::fromInt(buttons), [&](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
            // Key 0 means no key is pressed; close() shuts the box as its frame's close button
            // would.
            if (key)
                QTest::keyClick(box, Qt::Key(key));
            else
                box->close();
        });
        QCOMPARE(answer, result);
    }

    void realMessageBoxPlacement_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<bool>("clampedToDesktop");
        QTest::addRow("centred over the main window") << QRect(100, 100, 548, 401) << false;
        // A 20 by 20 window at the origin would centre the box above and to the left of the
        // desktop. The box is instead moved to the top-left of the available virtual desktop,
        // which spans every screen.
        QTest::addRow("kept inside the desktop's top-left") << QRect(0, 0, 20, 20) << true;
    }

    void realMessageBoxPlacement()
    {
        QFETCH(QRect, main);
        QFETCH(bool, clampedToDesktop);
        QWidget mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.show();
        // SetMainForm makes ShowCenteredMessage place the box over mainWindow, and cleanup
        // unregisters it.
        SetMainForm(&mainWindow);
        withRealMessageBox("Help file is missing", TMsgDlgType::mtError, mbOK, [&](QMessageBox *box) {
            const QRect frame = box->frameGeometry();
            const QRect mainFrame = mainWindow.frameGeometry();
            if (clampedToDesktop) {
                QCOMPARE(frame.topLeft(), mainWindow.screen()->availableVirtualGeometry().topLeft());
            } else {
                QCOMPARE(frame.left(), mainFrame.left() + mainFrame.width() / 2 - frame.width() / 2);
                QCOMPARE(frame.top(), mainFrame.top() + mainFrame.height() / 2 - frame.height() / 2);
            }
            // Accepting here closes the box, so withRealMessageBox finds it hidden and logs no
            // warning.
            box->accept();
        });
    }

    void errorReportAddsFullStopAfterDot_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added only when the last character's code is greater than that of '.'.
        // Letters, digits and '/' qualify, while '.', ')' and the quote sort at or before it. An
        // empty message gets nothing.
        QTest::addRow("letter") << "abc" << "abc.";
        QTest::addRow("digit") << "Error 5" << "Error 5.";
        QTest::addRow("slash sorts after the dot") << "C:/" << "C:/.";
        QTest::addRow("full stop already") << "x." << "x.";
        QTest::addRow("parenthesis sorts before the dot") << "(5)" << "(5)";
        QTest::addRow("quote sorts before the dot") << "Invalid data type for 'Top'" << "Invalid data type for 'Top'";
        QTest::addRow("empty") << "" << "";
    }

    void errorReportAddsFullStopAfterDot()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        ShowErrorReport(message);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &request = dialogs.messages.constFirst();
        QCOMPARE(request.text, shown);
        // The error report's title is the application name set in initTestCase, and the box offers
        // only OK.
        QCOMPARE(request.title, QStringLiteral("Morvane"));
        QCOMPARE(request.type, int(TMsgDlgType::mtError));
        QCOMPARE(request.buttons, int(mbOK));
        QVERIFY(request.errorReport);
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    // The name prompt is wide enough to show its whole caption, and Cancel
    // answers no text.
    void realInputPromptShowsItsCaption()
    {
        const QString caption = QStringLiteral("Add determinant to the list");
        // This uses the same zero-delay timer as withRealMessageBox, so it finds the input dialog
        // once the dialog's modal loop is running.
        QTimer::singleShot(0, [&] {
            auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(prompt);
            QFont titleFont = prompt->font();
            titleFont.setBold(true);
            // room for the caption and the icon and buttons of the title bar
            QVERIFY(prompt->width() > QFontMetrics(titleFont).horizontalAdvance(caption) + 100);
            // Rejecting is the same as pressing Cancel, which inputText reports as std::nullopt.
            prompt->reject();
        });
        QCOMPARE(Dialogs().inputText(nullptr, {caption, QStringLiteral("Name")}), std::nullopt);
    }

    void runReportingErrors()
    {
        ScriptedDialogs dialogs;
        QStringList done;
        // RunReportingErrors returns true and shows nothing when the operation throws nothing.
        QVERIFY(RunReportingErrors([&] { done << "quiet"; }));
        QVERIFY(dialogs.messages.isEmpty());

        // A throw ends the operation at once, so "after" is never recorded, and the call reports
        // the exception's text and returns false.
        QVERIFY(!RunReportingErrors([&] {
            done << "before";
            throw std::runtime_error("Invalid data type for 'Left'");
            done << "after";
        }));
        QCOMPARE(done, QStringList({"quiet", "before"}));
        QCOMPARE(dialogs.messages.size(), 1);
        // The text ends with a quote, which sorts before '.', so no full stop is added.
        QCOMPARE(dialogs.messages.constFirst().text, QStringLiteral("Invalid data type for 'Left'"));
        QVERIFY(dialogs.messages.constFirst().errorReport);
    }

    void specialFolderPaths_data()
    {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        // Folder numbers map to paths under the home folder. XDG_DATA_HOME, when set, replaces the
        // local data folder and loses its trailing slash, and an unknown number such as 0 gives
        // the home folder itself.
        QTest::addRow("documents") << int(CSIDL_PERSONAL) << QByteArray() << home + "/Documents";
        QTest::addRow("local application data") << int(CSIDL_LOCAL_APPDATA) << QByteArray() << home + "/.local/share";
        QTest::addRow("data folder given with a trailing slash")
            << int(CSIDL_LOCAL_APPDATA) << (home + "/data/").toLocal8Bit() << home + "/data";
        QTest::addRow("unknown folder number falls back on home") << 0 << QByteArray() << home;
    }

    void specialFolderPaths()
    {
        QFETCH(int, csidl);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        if (!dataHome.isEmpty())
            qputenv("XDG_DATA_HOME", dataHome);
        const QString path = GetSpecialFolderPath(csidl);
        // The variable is restored before any comparison, because a failing QCOMPARE returns at
        // once and would leave it set for later rows.
        qputenv("XDG_DATA_HOME", savedDataHome);
        QCOMPARE(path, QDir::toNativeSeparators(expected));
    }
};

MORVANE_TEST_MAIN(TestCommon)
#include "TestCommon.moc"
