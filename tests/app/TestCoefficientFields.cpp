// The input fields as the user meets them: the key filter, Enter and Tab, live
// recalculation, Clear, the error report for text that is not a number, the
// comma separator and pasted junk.

#include "MainWindowFixture.h"
#include "SampleProblems.h"
#include "TestMain.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "solvers/KindTable.h"

#include <QClipboard>
#include <QLocale>
#include <optional>

namespace {
// Tests the main window's coefficient fields as a user drives them, through a fresh
// MainWindowFixture built and shown in init and dropped in cleanup, so no typed text, page or
// focus carries over between tests. Each _data slot fills a table that QFETCH reads back in the
// test of the same name, one run per row. ScriptedDialogs records the message boxes the window
// raises instead of showing them, so a test can check for none or for exactly one error report and
// script its answer. The clipboard and the default locale are process-wide, so each test sets what
// it needs, and init prepares the application again.
const QString SingularMessage =
    QStringLiteral("Aˉ¹ = The matrix is singular.\r\n          It does not have an inverse.");
}

class TestCoefficientFields : public QObject {
    Q_OBJECT

    std::optional<MainWindowFixture> m_main;

private slots:
    void init()
    {
        // Also undoes the comma locale of a test before.
        MainWindowFixture::prepareApplication();
        // showActive must succeed, because the key clicks below go to whichever widget holds the
        // focus.
        m_main.emplace();
        QVERIFY(m_main->showActive());
    }

    void cleanup() { m_main.reset(); }

    // Each row gives the field's start text, the selection as start and length, the keys typed
    // there, and the text the key filter must leave.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");

        QTest::addRow("digits and one separator") << "" << 0 << 0 << "12.5"
                                                  << "12.5";
        QTest::addRow("second separator at the end") << "12.5" << 4 << 0 << "."
                                                     << "12.5";
        QTest::addRow("second separator at the start") << "12.5" << 0 << 0 << "."
                                                       << "12.5";
        QTest::addRow("minus after digits") << "12" << 2 << 0 << "-"
                                            << "12";
        // With the cursor at 0 in "12", the first minus gives "-12" and the second is refused,
        // because a minus is already at the start.
        QTest::addRow("minus at the start, once") << "12" << 0 << 0 << "--"
                                                  << "-12";
        QTest::addRow("minus alone") << "" << 0 << 0 << "-"
                                     << "-";
        // The minus is refused even over a selection that would remove the existing minus, so "-5"
        // stays as it was.
        QTest::addRow("minus over a selected -5") << "-5" << 0 << 2 << "-"
                                                  << "-5";
        QTest::addRow("digit over a selected -5") << "-5" << 0 << 2 << "7"
                                                  << "7";
        // The filter lets a digit or separator in before a minus; "3-5" is the non-number that
        // textThatIsNotANumberGoesToTheErrorReport relies on.
        QTest::addRow("digit in front of the minus") << "-5" << 0 << 0 << "3"
                                                     << "3-5";
        QTest::addRow("separator in front of the minus") << "-5" << 0 << 0 << "."
                                                         << ".-5";
        // The comma is refused under the locale prepared in init; commaSeparatorLocale shows it
        // accepted under a comma locale.
        QTest::addRow("space, plus, exponent, letters, comma") << "1" << 1 << 0 << " +eEx,"
                                                               << "1";
        QTest::addRow("backspace") << "123" << 3 << 0 << "\b"
                                   << "12";
    }

    void keyFilter()
    {
        QFETCH(QString, start);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        ScriptedDialogs dialogs;
        QLineEdit *field = m_main->field(QStringLiteral("edtKVJ1"));
        field->setFocus();
        // QLineEdit::setText clears any selection and moves the cursor to the end, so the row's
        // selection has to be set after the text.
        field->setText(start);
        field->setSelection(selectionStart, selectionLength);
        QTest::keyClicks(field, keys);
        QCOMPARE(field->text(), expected);
        // The other two fields are empty here, and no key in the table may bring up a message.
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Ctrl+C, Ctrl+X and Ctrl+V change nothing: the text stays "12", and the clipboard still holds
    // "1e3", so Ctrl+C did not copy the selection.
    void controlKeysRefusedWhileShiftInsertPastes()
    {
        QLineEdit *field = m_main->field(QStringLiteral("edtKVJ1"));
        field->setFocus();
        field->setText(QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("1e3"));

        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1e3"));

        // Moving to the end without selecting makes Shift+Insert append "1e3", giving "121e3",
        // although typing 'e' is refused by the key filter.
        field->end(false);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("121e3"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("21e3"));
    }

    // The rows cover wrapping from the last field to the first, keypad Enter, a row change in the
    // 3x3 system and the inverse pages, where the order skips the result fields.
    void enterAndTabFollowFieldOrder_data()
    {
        QTest::addColumn<Morvane::Kind>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");

        QTest::addRow("Enter, quadratic 1 -> 2")
            << Morvane::Kind::Quadratic << "edtKVJ1" << int(Qt::Key_Return) << "edtKVJ2";
        QTest::addRow("Enter, quadratic 3 wraps to 1")
            << Morvane::Kind::Quadratic << "edtKVJ3" << int(Qt::Key_Return) << "edtKVJ1";
        QTest::addRow("keypad Enter, determinant 3x3 2 -> 3")
            << Morvane::Kind::Determinant3 << "edtDETT2" << int(Qt::Key_Enter) << "edtDETT3";
        QTest::addRow("Enter, system 3x3 row end -> next row")
            << Morvane::Kind::System3 << "edtTST4" << int(Qt::Key_Return) << "edtTST5";
        QTest::addRow("Enter, inverse 2x2 skips the results")
            << Morvane::Kind::Inverse2 << "edtMATD4" << int(Qt::Key_Return) << "edtMATD1";
        QTest::addRow("Tab, cubic 2 -> 3") << Morvane::Kind::Cubic << "edtKBJ2" << int(Qt::Key_Tab) << "edtKBJ3";
        QTest::addRow("Tab, inverse 4x4 16 wraps to 1")
            << Morvane::Kind::Inverse4 << "edtMATC16" << int(Qt::Key_Tab) << "edtMATC1";
    }

    void enterAndTabFollowFieldOrder()
    {
        QFETCH(Morvane::Kind, kind);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        m_main->chooseKind(kind);
        // The target gets text first so the test can check that arriving there selects all of it.
        m_main->field(to)->setText(QStringLiteral("5"));
        m_main->field(from)->setFocus();

        QTest::keyClick(m_main->field(from), Qt::Key(key));

        QCOMPARE(QApplication::focusWidget(), m_main->field(to));
        QCOMPARE(m_main->field(to)->selectedText(), QStringLiteral("5"));
        // Enter moves the focus and must not leave a carriage return (character 13) in the field
        // it came from.
        QCOMPARE(m_main->field(from)->text().contains(QChar(13)), false);
    }

    void typingSolvesLive_data()
    {
        QTest::addColumn<Morvane::Kind>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("expected");

        // x² - 3x + 2 has roots 2 and 1, shown with two decimal places.
        QTest::addRow("quadratic") << Morvane::Kind::Quadratic << "KVJ" << QStringList{"1", "-3", "2"}
                                   << QStringList{"lblKVJ6", "lblKVJ9"} << QStringList{"=2.00", "=1.00"};
        QTest::addRow("quadratic, one field missing") << Morvane::Kind::Quadratic << "KVJ" << QStringList{"1", "-3"}
                                                      << QStringList{"lblKVJ6", "lblKVJ9"} << QStringList{"=?", "=?"};
        QTest::addRow("cubic") << Morvane::Kind::Cubic << "KBJ" << QStringList{"1", "-6", "11", "-6"}
                               << QStringList{"lblKBJ7", "lblKBJ10", "lblKBJ13"}
                               << QStringList{"=3.00", "=1.00", "=2.00"};
        // x + y = 3 and x - y = 1 give X = 2, Y = 1.
        QTest::addRow("system 2x2") << Morvane::Kind::System2 << "DSD" << QStringList{"1", "1", "3", "1", "-1", "1"}
                                    << QStringList{"lblDSD6", "lblDSD8"} << QStringList{"=2.00", "=1.00"};
        QTest::addRow("determinant 2x2") << Morvane::Kind::Determinant2 << "DETD" << QStringList{"1", "2", "3", "4"}
                                         << QStringList{"lblDETD2"} << QStringList{"D=-2.00"};
        // The inverse of [[1,2],[3,4]], whose determinant is -2, is [[-2,1],[1.5,-0.5]], read from
        // the result fields 5 to 8 in row order.
        QTest::addRow("inverse 2x2") << Morvane::Kind::Inverse2 << "MATD" << QStringList{"1", "2", "3", "4"}
                                     << QStringList{"edtMATD5", "edtMATD6", "edtMATD7", "edtMATD8", "lblMATD2"}
                                     << QStringList{"-2.00", "1.00", "1.50", "-0.50", "Aˉ¹ ="};
    }

    void typingSolvesLive()
    {
        QFETCH(Morvane::Kind, kind);
        QFETCH(QString, prefix);
        QFETCH(QStringList, values);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, expected);
        ScriptedDialogs dialogs;
        m_main->chooseKind(kind);
        m_main->typeAll(prefix, values);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(m_main->text(controls[i]), expected[i]);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void clearRestoresSingularInversePage_data()
    {
        QTest::addColumn<bool>("deleteAnEntryFirst");
        QTest::addRow("singular matrix") << false;
        QTest::addRow("singular matrix, then an entry deleted") << true;
    }

    void clearRestoresSingularInversePage()
    {
        QFETCH(bool, deleteAnEntryFirst);
        // The quadratic page is filled first so the end of the test can show that Clear on another
        // page leaves it alone.
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        m_main->chooseKind(Morvane::Kind::Inverse3);
        // The rows of 1 to 9 form a singular matrix, so the caption turns to the singular message
        // and the result area hides.
        m_main->typeAll(QStringLiteral("MATT"), {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        QCOMPARE(m_main->text(QStringLiteral("lblMATT2")), SingularMessage);
        const QStringList resultArea = {
            "edtMATT10",     "edtMATT14",     "edtMATT18",     "bvlMATTLeftBracket2", "bvlMATTRightBracket2",
            "bvlMATTSerif5", "bvlMATTSerif6", "bvlMATTSerif7", "bvlMATTSerif8"};
        for (const QString &name : resultArea)
            QVERIFY2(!m_main->control(name)->isVisible(), qPrintable(name));
        if (deleteAnEntryFirst) {
            // With an entry deleted the page is incomplete, yet the singular caption stays until
            // Clear.
            m_main->type(QStringLiteral("edtMATT9"), QStringLiteral("\b"));
            QCOMPARE(m_main->text(QStringLiteral("lblMATT2")), SingularMessage);
        }

        // The mouse click goes through the real button rather than calling btnClearFieldsClick
        // directly.
        QTest::mouseClick(m_main->control(QStringLiteral("btnClearFields")), Qt::LeftButton);

        // Fields 1 to 9 are the entries and 10 to 18 the results, and all of them must end up
        // empty.
        for (int number = 1; number <= 18; ++number)
            QCOMPARE(m_main->text(QStringLiteral("edtMATT%1").arg(number)), QString());
        QCOMPARE(m_main->text(QStringLiteral("lblMATT2")), QStringLiteral("Aˉ¹ ="));
        for (const QString &name : resultArea)
            QVERIFY2(m_main->control(name)->isVisible(), qPrintable(name));
        QCOMPARE(QApplication::focusWidget(), m_main->field(QStringLiteral("edtMATT1")));
        // Clear acts on the page on display only.
        QCOMPARE(m_main->text(QStringLiteral("edtKVJ2")), QStringLiteral("-3"));
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=2.00"));
    }

    void clearLeavesEquationPageUnsolved()
    {
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        m_main->window.btnClearFieldsClick();
        QCOMPARE(m_main->text(QStringLiteral("edtKVJ3")), QString());
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=?"));
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ9")), QStringLiteral("=?"));
        QCOMPARE(QApplication::focusWidget(), m_main->field(QStringLiteral("edtKVJ1")));
    }

    // 1, -5, 4 is x² - 5x + 4, with roots 4 and 1.
    void textThatIsNotANumberGoesToTheErrorReport()
    {
        ScriptedDialogs dialogs;
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-5", "4"});
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=4.00"));

        QLineEdit *b = m_main->field(QStringLiteral("edtKVJ2"));
        b->setCursorPosition(0);
        // Typing 3 with the cursor at 0 turns "-5" into "3-5", which the key filter lets in but
        // which is not a number.
        QTest::keyClick(b, Qt::Key_3);

        QCOMPARE(b->text(), QStringLiteral("3-5"));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Morvane"));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("'3-5' is not a valid floating point value."));
        // After the error report both results go back to "=?".
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=?"));
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ9")), QStringLiteral("=?"));
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    // An error in the recalculation leaves no answer beside entries it does not
    // belong to: the error is reported, and every result control shows what it
    // shows at start, its tooltip saying why there is no result.
    void anErrorLeavesNoAnswerOnShow_data()
    {
        // The kind travels as an int and is turned back into Morvane::Kind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("field"); // the field pasted over, counted from 1
        QTest::addColumn<QString>("pasted");

        // One row per kind: its sample entries solve the page, then letters are pasted over field
        // 1.
        for (const Morvane::KindInfo &info : Morvane::Kinds()) {
            QStringList primes;
            for (const std::string &field : SampleProblems::PrimeFields(info))
                primes.append(QString::fromStdString(field));
            QTest::addRow("%s, letters pasted", std::string(info.typeName).c_str())
                << int(info.kind) << primes << 1 << "abc";
        }
        QTest::addRow("singular 3x3 matrix, then a text that is not a number")
            << int(Morvane::Kind::Inverse3) << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << 9 << "9-";
        // D = 1E-4000: the first result is written, the second overflows.
        QTest::addRow("2x2 inverse, an overflow after the first result")
            << int(Morvane::Kind::Inverse2) << QStringList{"1E-2000", "1E1000", "0", "2"} << 4 << "1E-2000";
    }

    void anErrorLeavesNoAnswerOnShow()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QFETCH(int, field);
        QFETCH(QString, pasted);
        ScriptedDialogs dialogs;
        const Morvane::KindInfo &info = Morvane::InfoOf(Morvane::Kind(kind));
        m_main->chooseKind(info.kindIndex);
        // The entries are set directly, bypassing the key filter, so forms like "1E1000" go in as
        // they are.
        for (int number = 1; number <= entries.size(); ++number)
            m_main->field(QString::fromStdString(Morvane::FieldName(info, number)))->setText(entries[number - 1]);
        const std::vector<std::pair<std::string, std::string>> designed = Morvane::DesignedCaptions(info);
        // Reads the current text of every control that has a designed caption, paired with its
        // name, in the same order as designed, so the two vectors can be compared whole.
        const auto shown = [this, &designed] {
            std::vector<std::pair<std::string, std::string>> captions;
            for (const auto &[name, caption] : designed)
                captions.emplace_back(name, m_main->text(QString::fromStdString(name)).toStdString());
            return captions;
        };
        QVERIFY(shown() != designed); // an answer on show
        QVERIFY(dialogs.messages.isEmpty());

        // The error report is scripted to be answered with OK.
        dialogs.answerMessage(mrOK);
        QGuiApplication::clipboard()->setText(pasted);
        QLineEdit *target = m_main->field(QString::fromStdString(Morvane::FieldName(info, field)));
        target->setFocus();
        // Selecting all makes the paste replace the field's text rather than insert into it.
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);

        QCOMPARE(target->text(), pasted);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        QVERIFY(dialogs.unexpected.isEmpty());
        for (const auto &[name, caption] : designed) {
            QWidget *control = m_main->control(QString::fromStdString(name));
            QCOMPARE(m_main->text(QString::fromStdString(name)), QString::fromStdString(caption));
            QVERIFY2(control->isVisible(), name.c_str());
            // The tooltip carries the error report's text after a fixed prefix.
            QCOMPARE(control->toolTip(), "No result for these entries: " + dialogs.messages[0].text);
        }
    }

    void commaSeparatorLocale()
    {
        // The default locale is changed for the rest of the process; init prepares the application
        // again before the next test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_main->chooseKind(Morvane::Kind::Linear);
        // Under this locale the dot and the second comma are refused, leaving "2,5".
        m_main->type(QStringLiteral("edtLNJ1"), QStringLiteral("2.,5,"));
        m_main->type(QStringLiteral("edtLNJ2"), QStringLiteral("-1"));
        QCOMPARE(m_main->text(QStringLiteral("edtLNJ1")), QStringLiteral("2,5"));
        // With 2,5 and -1 the result 0.4 is shown with the comma as well.
        QCOMPARE(m_main->text(QStringLiteral("lblLNJ4")), QStringLiteral("=0,40"));
    }

    void pastedJunkGivesResultsOrTheErrorReport_data()
    {
        QTest::addColumn<QString>("pasted");
        // An empty caption means the paste must bring up the error report instead of a result.
        QTest::addColumn<QString>("caption"); // empty: the error report instead

        QTest::addRow("10,000 digits") << QString(10000, QLatin1Char('9')) << QString();
        QTest::addRow("4,000 digits") << QString(4000, QLatin1Char('1')) << "=0.00+i0.00";
        QTest::addRow("letters") << "abc" << QString();
        QTest::addRow("emoji") << "😀" << QString();
        QTest::addRow("NUL character") << QString(QChar(0)) << QString();
        // A lone separator gives no number and no message, only the unsolved "=?".
        QTest::addRow("lone separator") << "."
                                        << "=?";
        // "1e0" is 1, so the page solves x² - 3x + 2 again.
        QTest::addRow("number with exponent") << "1e0"
                                              << "=2.00";
    }

    void pastedJunkGivesResultsOrTheErrorReport()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, caption);
        ScriptedDialogs dialogs;
        // Field 1 is left empty so the paste fills it, with -3 and 2 already in the other fields.
        m_main->typeAll(QStringLiteral("KVJ"), {"", "-3", "2"});
        QGuiApplication::clipboard()->setText(pasted);
        QLineEdit *a = m_main->field(QStringLiteral("edtKVJ1"));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Insert, Qt::ShiftModifier);

        if (caption.isEmpty()) {
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(dialogs.messages[0].errorReport);
            QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=?"));
        } else {
            QVERIFY(dialogs.messages.isEmpty());
            QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), caption);
        }
        // The page goes on working.
        a->selectAll();
        QTest::keyClick(a, Qt::Key_1);
        QCOMPARE(m_main->text(QStringLiteral("lblKVJ6")), QStringLiteral("=2.00"));
    }
};

MORVANE_TEST_MAIN(TestCoefficientFields)
#include "TestCoefficientFields.moc"
