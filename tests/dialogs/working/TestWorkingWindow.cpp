// The working window alone: read-only, its lines gone through by keys (as a
// screen reader follows them); Copy puts the working on the clipboard and
// Escape closes it.

#include "TestMain.h"
#include "dialogs/working/fShowWorking.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

class TestWorkingWindow : public QObject {
    Q_OBJECT

private slots:
    void readCopyAndClose()
    {
        const QStringList lines{"Product difference: D = a11\u00B7a22 - a12\u00B7a21.", "a11\u00B7a22 = 4.00",
                                "D = -2.00", "  exact: -2"};
        TfrmShowWorking dialog;
        dialog.SetWorking(lines);
        QString shown;
        bool readOnly = false;
        int lineAfterDown = -1;
        // The timer fires inside exec() below. It drives the dialog only when the dialog is the
        // active modal widget, and it leaves its findings in captured variables that are checked
        // once exec returns.
        QTimer::singleShot(0, this, [&] {
            if (QApplication::activeModalWidget() != &dialog)
                return;
            auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memWorking"));
            readOnly = memo->isReadOnly();
            shown = dialog.WorkingText();
            // Down from the first line must move the cursor to the second, so the read-only lines
            // can still be followed by key.
            QTest::keyClick(memo, Qt::Key_Down);
            lineAfterDown = memo->textCursor().blockNumber();
            dialog.findChild<QPushButton *>(QStringLiteral("btnCopy"))->click();
            // Escape rejects the dialog, which ends exec with Rejected after Copy has run.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(readOnly);
        QCOMPARE(lineAfterDown, 1);
        QCOMPARE(shown, lines.join('\n'));
        // The clipboard holds exactly the working as shown, lines joined by newlines.
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

MORVANE_TEST_MAIN(TestWorkingWindow)
#include "TestWorkingWindow.moc"
