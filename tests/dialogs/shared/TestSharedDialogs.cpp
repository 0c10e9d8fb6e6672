/*
 * Checks the shared dialog helpers in two ways. While a ScriptedDialogs object lives, message
 * requests from ShowCenteredMessage and ShowErrorReport, including those RunReportingErrors makes,
 * land in its messages list and are answered from replies queued with answerMessage, so titles,
 * texts and results are compared without any window. The other tests open the real QMessageBox or
 * QInputDialog and drive it from a zero-delay timer that fires inside the dialog's modal loop.
 * Pure helpers such as CenterOverForm, KeptOnScreen and MessageDisplayText are fed table rows and
 * compared with worked expected values.
 */
#include "TestMain.h"

#include "common/uKnownFolders.h"
#include "dialogs/shared/CloseOnEscape.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/WindowCentring.h"

#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <functional>
#include <stdexcept>

namespace {
// Runs `steps` on the message box, asked over parent, once the real dialog is on screen.
int withRealMessageBox(QWidget *parent, const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                       const std::function<void(QMessageBox *)> &steps)
{
    // A zero-delay timer fires only when an event loop turns, which first happens inside the modal
    // loop ShowCenteredMessage starts below, so the active modal widget is then the box. Capturing
    // by reference holds because this frame lives until that call returns.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed QVERIFY here returns from this lambda only, recording the failure for the
        // running test function.
        QVERIFY(box);
        steps(box);
        // A failing check inside steps returns early and leaves the box open; rejecting it ends
        // the modal loop so ShowCenteredMessage returns and the test goes on instead of hanging.
        if (box->isVisible()) {
            qWarning("the message box was still open after the test steps");
            box->reject();
        }
    });
    // The value returned is the button result the box produced once steps have answered or closed
    // it.
    return ShowCenteredMessage(parent, text, type, buttons);
}
// Builds space-separated counting words, e.g. numbersUpTo(3) is "1 2 3"; a last below 1 gives an
// empty string.
QString numbersUpTo(int last)
{
    QStringList numbers;
    for (int number = 1; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers.join(u' ');
}

// "1.8" followed by 9998 zeros is a single run of about ten thousand characters with no space to
// wrap at, then the question on its own line.
const QString LongVersionOffer = QStringLiteral("New version available: 1.8") + QString(9998, u'0') +
                                 QStringLiteral("\r\nDo you want to visit the website to download it?");
} // namespace

class TestSharedDialogs : public QObject {
    Q_OBJECT

private slots:
    // Error reports are checked to carry this name as their title.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    // Halves are taken one by one with integer division. In the first row x is 100 + 548/2 - 321/2
    // = 100 + 274 - 160 = 214, where halving the difference would give 100 + 227/2 = 213; y is 50
    // + 200 - 67 = 183. The third row goes negative, 0 + 50 - 160 = -110, because CenterOverForm
    // does not clamp.
    void centerOverFormTakesEachHalfSeparately_data()
    {
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        QTest::addRow("321 wide over 548 wide at left 100")
            << QRect(100, 50, 548, 400) << QSize(321, 134) << QPoint(214, 183);
        // y is 10 + 401/2 - 135/2 = 10 + 200 - 67 = 143; both halves drop their odd pixel.
        QTest::addRow("odd heights") << QRect(0, 10, 200, 401) << QSize(100, 135) << QPoint(50, 143);
        QTest::addRow("larger than the reference, not kept on screen")
            << QRect(0, 0, 100, 100) << QSize(321, 201) << QPoint(-110, -50);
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
        // Neither widget is shown; only the computed top-left is compared.
        CenterOverForm(&placed, &referenceWindow);
        QCOMPARE(placed.frameGeometry().topLeft(), expected);
    }

    // Centred before the window system has framed it, a window is centred again
    // once it has its frame, by its outer size: not half a title bar too high.
    void centringCountsTheFrameOnceItTurnsUp()
    {
        QWidget reference;
        reference.setGeometry(100, 80, 544, 377);
        reference.show();
        QWidget window(&reference, Qt::Window);
        window.resize(321, 134);
        // Called before show, when the window has no decorations yet and its outer size equals its
        // inner size.
        CenterOverOwner(&window); // no frame yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect outer = window.frameGeometry();
        // Without decorations inner and outer sizes match, so the test cannot tell the two
        // centrings apart.
        if (outer.size() == window.size())
            QSKIP("windows here have no frame");
        const QRect ref = reference.frameGeometry();
        // QTRY_COMPARE polls because the second centring happens only after the window system
        // reports the frame. The expected point uses both outer sizes.
        QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(ref.left() + ref.width() / 2 - outer.width() / 2,
                                                              ref.top() + ref.height() / 2 - outer.height() / 2));
    }

    void closeOnEscapeClosesOnlyOnEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closed");
        // Only Escape is expected to close; Enter and a letter must leave the window visible.
        QTest::addRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::addRow("Enter") << int(Qt::Key_Return) << false;
        QTest::addRow("letter A") << int(Qt::Key_A) << false;
    }

    void closeOnEscapeClosesOnlyOnEscape()
    {
        QFETCH(int, key);
        QFETCH(bool, closed);
        QWidget window;
        // Shown first, so that closing is visible through isVisible.
        window.show();
        // The key code is passed straight in, as a key handler would receive it.
        CloseOnEscape(&window, key);
        QCOMPARE(window.isVisible(), !closed);
    }

    void showCenteredMessageTitlesAndResults_data()
    {
        QTest::addColumn<TMsgDlgType>("type");
        QTest::addColumn<int>("buttons");
        // The replies queued for the scripted dialog; an empty list queues none.
        QTest::addColumn<QList<int>>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("result");
        // The title follows the message type alone: Error, Information, Confirm, Warning.
        QTest::addRow("error, OK") << TMsgDlgType::mtError << int(mbOK) << QList<int>{} << "Error" << int(mrOK);
        QTest::addRow("information, OK") << TMsgDlgType::mtInformation << int(mbOK) << QList<int>{} << "Information"
                                         << int(mrOK);
        QTest::addRow("confirmation, Yes")
            << TMsgDlgType::mtConfirmation << int(mbYes | mbNo) << QList<int>{mrYes} << "Confirm" << int(mrYes);
        QTest::addRow("warning, No") << TMsgDlgType::mtWarning << int(mbYes | mbNo) << QList<int>{mrNo} << "Warning"
                                     << int(mrNo);
        // mrCancel stands for closing by the frame, and it is passed through even though neither
        // Yes nor No was pressed.
        QTest::addRow("information, closed by the frame") << TMsgDlgType::mtInformation << int(mbYes | mbNo)
                                                          << QList<int>{mrCancel} << "Information" << int(mrCancel);
    }

    void showCenteredMessageTitlesAndResults()
    {
        QFETCH(TMsgDlgType, type);
        QFETCH(int, buttons);
        QFETCH(QList<int>, answer);
        QFETCH(QString, title);
        QFETCH(int, result);
        // From here on the requests are recorded and answered from the queue instead of opening a
        // box.
        ScriptedDialogs dialogs;
        for (int each : answer)
            dialogs.answerMessage(each);
        QCOMPARE(ShowCenteredMessage(nullptr, "Calculate something first!", type, TMsgDlgButtons::fromInt(buttons)),
                 result);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &request = dialogs.messages.constFirst();
        QCOMPARE(request.title, title);
        QCOMPARE(request.text, QStringLiteral("Calculate something first!"));
        QCOMPARE(request.type, int(type));
        QCOMPARE(request.buttons, buttons);
        // Marks this as a plain message, not one from ShowErrorReport.
        QVERIFY(!request.errorReport);
        // Nothing was asked that the script did not expect.
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    void realMessageBoxKeys_data()
    {
        QTest::addColumn<int>("buttons");
        // The rows expect Enter to give Yes, Escape to give No, and OK for either key when OK is
        // alone. A frame close gives mrCancel in both button sets.
        QTest::addColumn<int>("key"); // 0: closed by the frame
        QTest::addColumn<int>("result");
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
        const int answer = withRealMessageBox(nullptr, "A new version is available", TMsgDlgType::mtInformation,
                                              TMsgDlgButtons::fromInt(buttons), [&](QMessageBox *box) {
                                                  QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
                                                  // Key 0 closes the box through its window instead of
                                                  // a button.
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
        // A 20 by 20 window at the origin would put the centred box above and left of the desktop,
        // so its top-left is expected at the available virtual desktop's top-left.
        QTest::addRow("kept inside the desktop's top-left") << QRect(0, 0, 20, 20) << true;
    }

    void realMessageBoxPlacement()
    {
        QFETCH(QRect, main);
        QFETCH(bool, clampedToDesktop);
        QWidget mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.show();
        withRealMessageBox(&mainWindow, "Help file is missing", TMsgDlgType::mtError, mbOK, [&](QMessageBox *box) {
            const QRect frame = box->frameGeometry();
            const QRect mainFrame = mainWindow.frameGeometry();
            if (clampedToDesktop) {
                QCOMPARE(frame.topLeft(), mainWindow.screen()->availableVirtualGeometry().topLeft());
            } else {
                // The same centring as CenterOverForm, here measured with the frames of the real
                // windows.
                QCOMPARE(frame.left(), mainFrame.left() + mainFrame.width() / 2 - frame.width() / 2);
                QCOMPARE(frame.top(), mainFrame.top() + mainFrame.height() / 2 - frame.height() / 2);
            }
            box->accept();
        });
    }

    // The main window at the top of the chain of owners, whatever window of it a
    // control lies in.
    void ownerWindowIsTheOutermostOwner()
    {
        QWidget main;
        auto *field = new QWidget(&main);
        // The chain climbs through a dialog owned by main and a dialog whose parent is a child
        // widget of that dialog.
        QDialog list(&main);
        auto *listButton = new QWidget(&list);
        QDialog preview(listButton);
        // A null control has no owner window.
        QCOMPARE(OwnerWindow(nullptr), nullptr);
        QCOMPARE(OwnerWindow(&main), &main);
        QCOMPARE(OwnerWindow(field), &main);
        QCOMPARE(OwnerWindow(&list), &main);
        QCOMPARE(OwnerWindow(listButton), &main);
        QCOMPARE(OwnerWindow(&preview), &main);
    }

    // Asked over a window of the main window's, a message is centred over the
    // main window, not over the window that asks.
    void realMessageBoxOverAnOwnedWindowCentresOverItsOwner()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 548, 401);
        mainWindow.show();
        QDialog list(&mainWindow);
        // Placed well away from the main window's centre, so centring over the list would not meet
        // the expected point.
        list.setGeometry(500, 450, 300, 200);
        list.show();
        withRealMessageBox(&list, "Delete record?", TMsgDlgType::mtConfirmation, mbOK | mbCancel,
                           [&](QMessageBox *box) {
                               const QRect frame = box->frameGeometry();
                               const QRect mainFrame = mainWindow.frameGeometry();
                               // The box is centred over the main window, not over the list that
                               // asked.
                               QCOMPARE(frame.left(), mainFrame.left() + mainFrame.width() / 2 - frame.width() / 2);
                               QCOMPARE(frame.top(), mainFrame.top() + mainFrame.height() / 2 - frame.height() / 2);
                               box->reject();
                           });
    }

    void realMessageBoxPlacementKeepsItOnScreen_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QString>("text");
        // Centred over this window, the box would run past the right and bottom edges.
        QTest::addRow("main window near the bottom right")
            << QRect(700, 520, 200, 150) << "Internet connection problem";
        // The version line makes a box far wider than any screen unless its text is shortened.
        QTest::addRow("long version, main window near the right") << QRect(650, 100, 300, 200) << LongVersionOffer;
        // Twenty thousand words make a box far taller than the screen unless its text is
        // shortened.
        QTest::addRow("thousands of words") << QRect(100, 100, 548, 401) << numbersUpTo(20000);
    }

    void realMessageBoxPlacementKeepsItOnScreen()
    {
        QFETCH(QRect, main);
        QFETCH(QString, text);
        QWidget mainWindow;
        mainWindow.setGeometry(main);
        mainWindow.show();
        withRealMessageBox(&mainWindow, text, TMsgDlgType::mtInformation, mbOK, [&](QMessageBox *box) {
            const QRect screen = box->screen()->availableGeometry();
            // On failure the box's position and size are printed.
            QVERIFY2(screen.contains(box->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(box->frameGeometry().x())
                                                                           .arg(box->frameGeometry().y())
                                                                           .arg(box->width())
                                                                           .arg(box->height())));
            box->accept();
        });
    }

    // Outside text shows as it is: markup is neither drawn nor a link, and the
    // text is shortened only for the screen, never for the scripted dialogs.
    void realMessageBoxShowsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shortened");
        // An HTML link must stay literal text and never become clickable.
        QTest::addRow("link") << "'<a href=\"file:///etc/passwd\">Click here</a>' is not a valid floating point value."
                              << false;
        QTest::addRow("bold") << "<b>New</b> version available" << false;
        QTest::addRow("long version") << LongVersionOffer << true;
    }

    void realMessageBoxShowsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(bool, shortened);
        withRealMessageBox(nullptr, text, TMsgDlgType::mtError, mbOK, [&](QMessageBox *box) {
            // QMessageBox gives its text label this object name.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (shortened)
                QVERIFY(label->text().contains(u'\u2026') && label->text().size() < text.size());
            else
                QCOMPARE(label->text(), text);
            box->accept();
        });
        // The scripted seam gets the full text, so shortening happens only when the box is drawn.
        ScriptedDialogs dialogs;
        ShowCenteredMessage(nullptr, text, TMsgDlgType::mtError, mbOK);
        QCOMPARE(dialogs.messages.constFirst().text, text);
    }

    void messageDisplayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("head"); // how the shown text starts, and ends
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("unchanged");
        const QString question = QStringLiteral("\r\nDo you want to visit the website to download it?");
        // For unchanged rows the head and tail columns are not used.
        QTest::addRow("short") << "Internet connection problem"
                               << ""
                               << "" << true;
        // Forty short numbers wrap within 300 pixels and twenty lines, so nothing is cut.
        QTest::addRow("words that wrap") << numbersUpTo(40) << ""
                                         << "" << true;
        // The unbroken run of zeros is cut in its middle, keeping the start of the version line
        // and the whole question.
        QTest::addRow("long version shortened in its middle") << LongVersionOffer << "New version available: 1.8000"
                                                              << "000" + question << false;
        // The run at the end keeps its first and last characters, so the final "y" stays visible.
        QTest::addRow("long run at the end") << "Version " + QString(5000, u'x') + "y"
                                             << "Version xxx"
                                             << "xxy" << false;
        // Five thousand words keep the opening and closing lines, with the middle cut out.
        QTest::addRow("too many words keep the first and last lines") << numbersUpTo(5000) << "1 2 3 "
                                                                      << "4999 5000" << false;
        QTest::addRow("too many lines keep the first and last") << numbersUpTo(1000).replace(u' ', u'\n') << "1\n2\n"
                                                                << "\n999\n1000" << false;
    }

    void messageDisplayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QFETCH(bool, unchanged);
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        // The bound is 300 pixels wide and twenty lines tall in the application font.
        const QSize bound(300, 20 * metrics.lineSpacing());
        const QString shown = MessageDisplayText(text, font, bound);

        if (unchanged) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY2(shown.startsWith(head) && shown.endsWith(tail), qPrintable(shown.right(200)));
        QVERIFY(shown.contains(u'\u2026'));
        // No run between spaces may be wider than the bound, or it could not wrap into the box.
        for (const QString &run : shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(run) <= bound.width(), qPrintable(run));
        // The height 1 << 20 leaves boundingRect room to report the full wrapped height.
        const QRect wrapped =
            metrics.boundingRect(QRect(QPoint(), QSize(bound.width(), 1 << 20)), Qt::TextWordWrap, shown);
        // The wrapped text may exceed the bound by two lines at most.
        QVERIFY2(wrapped.height() <= bound.height() + 2 * metrics.lineSpacing(),
                 qPrintable(QString::number(wrapped.height())));
    }

    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1040);
        QTest::addRow("inside") << QRect(100, 100, 400, 200) << screen << QPoint(100, 100);
        // 1800 + 400 runs past 1920, so left becomes 1920 - 400 = 1520; the bottom row likewise
        // gives 1040 - 200 = 840.
        QTest::addRow("past the right edge") << QRect(1800, 100, 400, 200) << screen << QPoint(1520, 100);
        QTest::addRow("past the bottom edge") << QRect(100, 1000, 400, 200) << screen << QPoint(100, 840);
        QTest::addRow("past the bottom right corner") << QRect(1900, 1030, 400, 200) << screen << QPoint(1520, 840);
        QTest::addRow("above and left") << QRect(-50, -20, 400, 200) << screen << QPoint(0, 0);
        // At 1500 high the frame cannot fit 1040, so its top goes to the screen's top, 0, and its
        // title bar stays reachable.
        QTest::addRow("taller than the screen keeps its top inside")
            << QRect(100, 500, 400, 1500) << screen << QPoint(100, 0);
        QTest::addRow("wider than the screen keeps its left inside")
            << QRect(-300, 100, 2500, 200) << screen << QPoint(0, 100);
        // The screen spans 1920 to 3840, so left is 3840 - 400 = 3440, and top -10 rises to the
        // panel's edge at 32.
        QTest::addRow("second screen with a panel at the top")
            << QRect(3800, -10, 400, 200) << QRect(1920, 32, 1920, 1048) << QPoint(3440, 32);
    }

    void keptOnScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        const QRect kept = KeptOnScreen(frame, screen);
        QCOMPARE(kept.topLeft(), expected);
        // Only the position changes, never the size.
        QCOMPARE(kept.size(), frame.size());
    }

    void errorReportAddsFullStopAfterDot_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added only when the last character sorts after '.' (0x2E). Letters,
        // digits ('0' is 0x30) and '/' (0x2F) do; '.', ')' (0x29) and the quote (0x27) do not, and
        // an empty message stays empty.
        QTest::addRow("letter") << "abc"
                                << "abc.";
        QTest::addRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::addRow("slash sorts after the dot") << "C:/"
                                                   << "C:/.";
        QTest::addRow("full stop already") << "x."
                                           << "x.";
        QTest::addRow("parenthesis sorts before the dot") << "(5)"
                                                          << "(5)";
        QTest::addRow("quote sorts before the dot") << "Invalid data type for 'Top'"
                                                    << "Invalid data type for 'Top'";
        QTest::addRow("empty") << ""
                               << "";
    }

    void errorReportAddsFullStopAfterDot()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        ShowErrorReport(nullptr, message);
        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &request = dialogs.messages.constFirst();
        QCOMPARE(request.text, shown);
        // Error reports are titled with the application name set in initTestCase, not with their
        // type.
        QCOMPARE(request.title, QStringLiteral("Morvane"));
        QCOMPARE(request.type, int(TMsgDlgType::mtError));
        QCOMPARE(request.buttons, int(mbOK));
        QVERIFY(request.errorReport);
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    // The name prompt is wide enough to show its whole caption, shows its label
    // as plain text, and Cancel answers no text.
    void realInputPromptShowsItsCaption()
    {
        const QString caption = QStringLiteral("Add determinant to the list");
        QTimer::singleShot(0, [&] {
            auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(prompt);
            QFont titleFont = prompt->font();
            titleFont.setBold(true);
            // room for the caption and the icon and buttons of the title bar
            QVERIFY(prompt->width() > QFontMetrics(titleFont).horizontalAdvance(caption) + 100);
            const auto *label = prompt->findChild<QLabel *>();
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // The markup is shown literally, not as bold text.
            QCOMPARE(label->text(), QStringLiteral("<b>Name</b>"));
            prompt->reject();
        });
        // The real Dialogs implementation is used; the timer above rejects the prompt, and Cancel
        // yields std::nullopt, not an empty string.
        QCOMPARE(Dialogs().inputText(nullptr, {caption, QStringLiteral("<b>Name</b>")}), std::nullopt);
    }

    void runReportingErrors()
    {
        ScriptedDialogs dialogs;
        QStringList done;
        // A function that returns normally gives true and reports nothing.
        QVERIFY(RunReportingErrors(nullptr, [&] { done << "quiet"; }));
        QVERIFY(dialogs.messages.isEmpty());

        QVERIFY(!RunReportingErrors(nullptr, [&] {
            done << "before";
            throw std::runtime_error("Invalid data type for 'Left'");
            // Never reached: the throw ends the function, and RunReportingErrors gives false.
            done << "after";
        }));
        QCOMPARE(done, QStringList({"quiet", "before"}));
        QCOMPARE(dialogs.messages.size(), 1);
        // The exception's text is reported as it stands. It ends in a quote, which sorts before
        // '.', so no full stop is added.
        QCOMPARE(dialogs.messages.constFirst().text, QStringLiteral("Invalid data type for 'Left'"));
        QVERIFY(dialogs.messages.constFirst().errorReport);
    }

    void specialFolderPaths_data()
    {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::addRow("documents") << int(CSIDL_PERSONAL) << QByteArray() << home + "/Documents";
#ifdef Q_OS_WIN
        // Folder numbers are mapped to folders under the home folder; off Windows local
        // application data follows XDG_DATA_HOME.
        QTest::addRow("local application data") << int(CSIDL_LOCAL_APPDATA) << QByteArray() << home + "/AppData/Local";
#else
        QTest::addRow("local application data") << int(CSIDL_LOCAL_APPDATA) << QByteArray() << home + "/.local/share";
        QTest::addRow("data folder given with a trailing slash")
            << int(CSIDL_LOCAL_APPDATA) << (home + "/data/").toLocal8Bit() << home + "/data";
#endif
        // The row passing 0 expects the home folder.
        QTest::addRow("unknown folder number falls back on home") << 0 << QByteArray() << home;
    }

    void specialFolderPaths()
    {
        QFETCH(int, csidl);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        // The variable is saved and put back before comparing, since a failing QCOMPARE returns at
        // once and would leave it changed for the rows after.
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        // Rows with no data folder leave the variable as the environment has it.
        if (!dataHome.isEmpty())
            qputenv("XDG_DATA_HOME", dataHome);
        const QString path = GetSpecialFolderPath(csidl);
        qputenv("XDG_DATA_HOME", savedDataHome);
        // Expected paths use '/', turned into the platform's separator here.
        QCOMPARE(path, QDir::toNativeSeparators(expected));
    }
};

MORVANE_TEST_MAIN(TestSharedDialogs)
#include "TestSharedDialogs.moc"
