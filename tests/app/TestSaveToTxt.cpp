// Save to TXT: the exact bytes of the file for every kind, the completeness
// message, cancel, overwrite, a failed write, the shortcuts and the focus step.

#include "FileBytes.h"
#ifdef Q_OS_LINUX
#include "FileSizeLimit.h"
#endif
#include "MainWindowFixture.h"
#include "MakerSettings.h"
#include "TestMain.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <optional>

namespace {
// The header and the body, CR LF after every line, in the kind's encoding.
QByteArray ExpectedFile(bool utf16, const QStringList &body)
{
    // The expected file is built from the header lines followed by the body, each line ending in
    // CR LF, so the test checks every byte including line ends.
    QString text;
    // The header is the product line, the website address, a rule of 39 '=' signs and one empty
    // line, and it is the same for every kind.
    const QStringList header = {"MORVANE 1.70", QString::fromUtf8(Maker::WebsiteAddress), QString(39, u'='), ""};
    for (const QString &line : header + body)
        text += line + "\r\n";
    // Only rows whose utf16 column is false take this single-byte path; any character above U+00FF
    // would not survive toLatin1.
    if (!utf16)
        return text.toLatin1(); // Windows-1252 and Latin-1 agree on every character used here
    // The UTF-16 form starts with the little-endian byte order mark FF FE, then writes each QChar
    // low byte first, so '²' (U+00B2) becomes B2 00 and '1' becomes 31 00.
    QByteArray bytes("\xFF\xFE");
    for (const QChar character : text) {
        bytes.append(char(character.unicode() & 0xFF));
        bytes.append(char(character.unicode() >> 8));
    }
    return bytes;
}
} // namespace

// Each test drives a freshly shown main window, types coefficients, clicks the save button or
// presses a shortcut, and inspects the recorded dialogs, the written bytes and where focus ended.
class TestSaveToTxt : public QObject {
    Q_OBJECT

    std::optional<MainWindowFixture> m_main;
    // Emplaced in init and reset in cleanup, so every test starts with its own empty temporary
    // folder; cancelWritesNothing relies on that emptiness.
    std::optional<QTemporaryDir> m_folder;

    QString pathOf(const QString &name) const { return m_folder->filePath(name); }
    QAbstractButton *saveButton() const { return m_main->control<QAbstractButton>(QStringLiteral("btnSaveToTXT")); }
    // True only when the named field holds application focus and its whole text is selected; an
    // empty field also passes, since both strings are empty.
    bool focusedAndSelected(const QString &name) const
    {
        QLineEdit *field = m_main->field(name);
        return QApplication::focusWidget() == field && field->selectedText() == field->text();
    }

private slots:
    // Runs once before any test, ahead of the first fixture construction in init.
    void initTestCase() { MainWindowFixture::prepareApplication(); }

    // The folder is created before the window, and the test fails early if the window cannot be
    // shown and activated.
    void init()
    {
        m_folder.emplace();
        m_main.emplace();
        QVERIFY(m_main->showActive());
    }

    // Tears down in the reverse order of init: the window first, then the temporary folder with
    // any files written into it.
    void cleanup()
    {
        m_main.reset();
        m_folder.reset();
    }

    // Each row gives the kind, the field values in typing order, whether the file is UTF-16, and
    // the exact body lines; utf16 is true only for the quadratic, cubic and quartic rows.
    void savedFileBytes_data()
    {
        QTest::addColumn<Morvane::Kind>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<QStringList>("body");

        // Coefficients 1, -3, 2 give X²-3X+2 = (X-2)(X-1), so the roots are 2 and 1, printed with
        // two decimals.
        QTest::addRow("quadratic") << Morvane::Kind::Quadratic << QStringList{"1", "-3", "2"} << true
                                   << QStringList{"QUADRATIC EQUATION:", "1X²-3X+2=0", "",
                                                  "SOLUTIONS:",          "X1=2.00",    "X2=1.00"};
        // A lone minus as the middle coefficient is written as "-X" in the equation line, while
        // both solutions come out as "?".
        QTest::addRow("quadratic, a minus alone")
            << Morvane::Kind::Quadratic << QStringList{"1", "-", "2"} << true
            << QStringList{"QUADRATIC EQUATION:", "1X²-X+2=0", "", "SOLUTIONS:", "X1=?", "X2=?"};
        QTest::addRow("cubic") << Morvane::Kind::Cubic << QStringList{"1", "-6", "11", "-6"} << true
                               << QStringList{"CUBIC EQUATION:", "1X³-6X²+11X-6=0", "",       "SOLUTIONS:",
                                              "X1=3.00",         "X2=1.00",         "X3=2.00"};
        QTest::addRow("quartic, a complex pair")
            << Morvane::Kind::Quartic << QStringList{"1", "0", "0", "0", "-16"} << true
            << QStringList{"QUARTIC EQUATION:", "1X⁴+0X³+0X²+0X-16=0", "", "SOLUTIONS:", "X1=2.00", "X2=-2.00",
                           "X3=0.00+i2.00",     "X4=0.00-i2.00"};
        // With a zero coefficient of X, the solution line carries the division-by-zero message
        // instead of a number.
        QTest::addRow("linear, division by zero")
            << Morvane::Kind::Linear << QStringList{"0", "5"} << false
            << QStringList{"EQUATION WITH 1 UNKNOWN:", "0X+5=0", "", "SOLUTION:", "X= Error! (Division by zero)"};
        // From X-Y=1, X=Y+1; then 2(Y+1)+3Y=-4 gives Y=-1.2 and X=-0.2.
        QTest::addRow("system 2x2")
            << Morvane::Kind::System2 << QStringList{"2", "3", "-4", "1", "-1", "1"} << false
            << QStringList{
                   "2 EQUATIONS WITH 2 UNKNOWNS:", "2X+3Y=-4", "1X-1Y=1", "", "SOLUTIONS:", "X=-0.20", "Y=-1.20"};
        QTest::addRow("system 3x3") << Morvane::Kind::System3
                                    << QStringList{"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "-1", "0"}
                                    << false
                                    << QStringList{"3 EQUATIONS WITH 3 UNKNOWNS:",
                                                   "1X+1Y+1Z=6",
                                                   "1X-1Y+1Z=2",
                                                   "1X+1Y-1Z=0",
                                                   "",
                                                   "SOLUTIONS:",
                                                   "X=1.00",
                                                   "Y=2.00",
                                                   "Z=3.00"};
        QTest::addRow("system 4x4") << Morvane::Kind::System4
                                    << QStringList{"2",  "-1", "0", "3", "-4",   "1", "4", "-2", "0",  "-3",
                                                   "-3", "0",  "5", "1", "-6.5", "0", "2", "1",  "-4", "10.5"}
                                    << false
                                    << QStringList{"4 EQUATIONS WITH 4 UNKNOWNS:",
                                                   "2X-1Y+0Z+3W=-4",
                                                   "1X+4Y-2Z+0W=-3",
                                                   "-3X+0Y+5Z+1W=-6.5",
                                                   "0X+2Y+1Z-4W=10.5",
                                                   "",
                                                   "SOLUTIONS:",
                                                   "X=2.00",
                                                   "Y=-1.00",
                                                   "Z=0.50",
                                                   "W=-3.00"};
        // 1·4 - 2·3 = -2.
        QTest::addRow("determinant 2x2") << Morvane::Kind::Determinant2 << QStringList{"1", "2", "3", "4"} << false
                                         << QStringList{"DETERMINANT 2x2:", "|1|2|",  "|3|4|", "",
                                                        "SOLUTION:",        "D=-2.00"};
        QTest::addRow("determinant 3x3") << Morvane::Kind::Determinant3
                                         << QStringList{"2", "-1", "0", "-1", "2", "-1", "0", "-1", "2"} << false
                                         << QStringList{"DETERMINANT 3x3:", "|2|-1|0|", "|-1|2|-1|", "|0|-1|2|", "",
                                                        "SOLUTION:",        "D=4.00"};
        QTest::addRow("determinant 4x4") << Morvane::Kind::Determinant4
                                         << QStringList{"1", "2", "3", "4", "5", "6", "7", "8",
                                                        "2", "6", "4", "8", "3", "1", "1", "2"}
                                         << false
                                         << QStringList{"DETERMINANT 4x4:", "|1|2|3|4|", "|5|6|7|8|", "|2|6|4|8|",
                                                        "|3|1|1|2|",        "",          "SOLUTION:", "D=72.00"};
        // The inverse is (1/-2)·[[4,-2],[-3,1]] = [[-2,1],[1.5,-0.5]].
        QTest::addRow("inverse 2x2") << Morvane::Kind::Inverse2 << QStringList{"1", "2", "3", "4"} << false
                                     << QStringList{"MATRIX 2x2:",     "|1|2|",        "|3|4|",       "",
                                                    "INVERSE MATRIX:", "|-2.00|1.00|", "|1.50|-0.50|"};
        // This matrix has determinant 0, so the inverse rows keep the bars but leave every cell
        // empty.
        QTest::addRow("inverse 3x3, singular")
            << Morvane::Kind::Inverse3 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << false
            << QStringList{"MATRIX 3x3:",     "|1|2|3|", "|4|5|6|", "|7|8|9|", "",
                           "INVERSE MATRIX:", "||||",    "||||",    "||||"};
        // A diagonal of 2s inverts to a diagonal of 0.50, with the zeros still printed as 0.00.
        QTest::addRow("inverse 4x4") << Morvane::Kind::Inverse4 << QStringList{"2", "0", "0", "0", "0", "2", "0", "0",
                                                                               "0", "0", "2", "0", "0", "0", "0", "2"}
                                     << false
                                     << QStringList{"MATRIX 4x4:",
                                                    "|2|0|0|0|",
                                                    "|0|2|0|0|",
                                                    "|0|0|2|0|",
                                                    "|0|0|0|2|",
                                                    "",
                                                    "INVERSE MATRIX:",
                                                    "|0.50|0.00|0.00|0.00|",
                                                    "|0.00|0.50|0.00|0.00|",
                                                    "|0.00|0.00|0.50|0.00|",
                                                    "|0.00|0.00|0.00|0.50|"};
    }

    // The body is first compared with what the window builds, so a byte mismatch afterwards points
    // at the writing rather than the calculation.
    void savedFileBytes()
    {
        QFETCH(Morvane::Kind, kind);
        QFETCH(QStringList, values);
        QFETCH(bool, utf16);
        QFETCH(QStringList, body);
        ScriptedDialogs dialogs;
        const Morvane::KindInfo &info = Morvane::InfoOf(kind);
        // The prefix is converted from its data pointer and an explicit size, so it does not
        // depend on a terminating null.
        const QString prefix = QString::fromUtf8(info.prefix.data(), qsizetype(info.prefix.size()));
        m_main->chooseKind(kind);
        m_main->typeAll(prefix, values);
        QCOMPARE(m_main->window.BuildResultBody(info.kind), body);
        // The scripted file dialog answers with result.txt in the temporary folder.
        dialogs.answerFile(pathOf(QStringLiteral("result.txt")));

        QTest::mouseClick(saveButton(), Qt::LeftButton);

        QCOMPARE(FileBytes(pathOf(QStringLiteral("result.txt"))), ExpectedFile(utf16, body));
        // Exactly one file dialog was shown, and its title, filter, default suffix, overwrite
        // confirmation and save mode are each checked.
        QCOMPARE(dialogs.files.size(), 1);
        QCOMPARE(dialogs.files[0].title, QStringLiteral("Save to a text file"));
        QCOMPARE(dialogs.files[0].filter, QStringLiteral("Text File (*.txt)"));
        QCOMPARE(dialogs.files[0].defaultSuffix, QStringLiteral("txt"));
        QVERIFY(dialogs.files[0].confirmOverwrite && dialogs.files[0].save);
        QVERIFY(dialogs.messages.isEmpty());
        // After a successful save, focus moves to the kind's first field with its text selected.
        QVERIFY(focusedAndSelected(QString::fromStdString(Morvane::FieldName(info, 1))));
    }

    // One empty field is enough to stop the command with the error message before any file dialog
    // opens.
    void anEmptyFieldGivesTheMessageAndNoDialog()
    {
        ScriptedDialogs dialogs;
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "", "2"});
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Calculate something first!"));
        QCOMPARE(dialogs.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(dialogs.messages[0].type, int(TMsgDlgType::mtError));
        QCOMPARE(dialogs.messages[0].buttons, int(mbOK));
        QVERIFY(dialogs.files.isEmpty());
        QVERIFY(focusedAndSelected(QStringLiteral("edtKVJ1")));
    }

    // An empty path stands for a cancelled file dialog: the dialog was shown once, yet nothing is
    // written and no message follows.
    void cancelWritesNothing()
    {
        ScriptedDialogs dialogs;
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        dialogs.answerFile(QString());
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QCOMPARE(dialogs.files.size(), 1);
        // Because the folder is fresh for each test, emptiness proves that no file or leftover was
        // created.
        QVERIFY(QDir(m_folder->path()).isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(focusedAndSelected(QStringLiteral("edtKVJ1")));
    }

    // The old file is 5000 bytes, far longer than the new content, so any untruncated tail would
    // break the exact comparison.
    void overwriteReplacesTheWholeFile()
    {
        ScriptedDialogs dialogs;
        const QString path = pathOf(QStringLiteral("old.txt"));
        QVERIFY(WriteFileBytes(path, QByteArray(5000, 'x')));
        m_main->chooseKind(Morvane::Kind::Determinant2);
        m_main->typeAll(QStringLiteral("DETD"), {"1", "2", "3", "4"});
        dialogs.answerFile(path);
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QCOMPARE(FileBytes(path),
                 ExpectedFile(false, {"DETERMINANT 2x2:", "|1|2|", "|3|4|", "", "SOLUTION:", "D=-2.00"}));
    }

    // The missing-folder row runs on every platform; the full-disk row exists only where a
    // per-process file-size limit is available.
    void aFailedWriteGoesToTheErrorReportAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::addRow("folder does not exist") << "missing/result.txt" << false;
#ifdef Q_OS_LINUX // a full disk for this process alone: a file-size limit
        QTest::addRow("disk full") << "old.txt" << true;
#endif
    }

    // The full-disk row first writes a 12-byte old file, then caps writes at 12 bytes, so the
    // longer result cannot be written and the old bytes must remain.
    void aFailedWriteGoesToTheErrorReportAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        ScriptedDialogs dialogs;
        const QString path = pathOf(name);
        const QByteArray old("the old file");
        if (diskFull)
            QVERIFY(WriteFileBytes(path, old));
        m_main->typeAll(QStringLiteral("KVJ"), {"1", "-3", "2"});
        // Focus is moved to the second field so the final check can tell that the success focus
        // step, which would land on edtKVJ1, never ran.
        m_main->field(QStringLiteral("edtKVJ2"))->setFocus();
        dialogs.answerFile(path);
        {
#ifdef Q_OS_LINUX
            // The limit lives only inside this block, so it is lifted before the file checks below
            // run.
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(old.size());
#endif
            QTest::mouseClick(saveButton(), Qt::LeftButton);
        }
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        // The message must start with the quoted native-form path; on failure the actual text is
        // printed.
        QVERIFY2(dialogs.messages[0].text.startsWith(
                     QStringLiteral("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(path))),
                 qPrintable(dialogs.messages[0].text));
        // For the missing folder, the comparison expects empty bytes, as no file exists there.
        QCOMPARE(FileBytes(path), diskFull ? old : QByteArray());
        // The listing proves that no partial or extra file was left beside the old one.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), diskFull ? QStringList{"old.txt"} : QStringList{});
        // The command ended at the report: no focus step.
        QCOMPARE(QApplication::focusWidget(), m_main->field(QStringLiteral("edtKVJ2")));
    }

    // Three key combinations, each expected to run the same save command.
    void shortcutsRunSaveToTxt_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Ctrl+S") << int(Qt::ControlModifier);
        QTest::addRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::addRow("Alt+S") << int(Qt::AltModifier);
    }

    void shortcutsRunSaveToTxt()
    {
        QFETCH(int, modifiers);
        ScriptedDialogs dialogs;
        // Only the second field gets a value, so the other empty fields lead to the message.
        m_main->type(QStringLiteral("edtKVJ2"), QStringLiteral("4"));
        QTest::keyClick(m_main->field(QStringLiteral("edtKVJ2")), Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        // QTRY_COMPARE waits for the message, in case the shortcut is handled through the event
        // loop.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Calculate something first!"));
        // The S key must not be typed into the field: its text stays "4".
        QCOMPARE(m_main->text(QStringLiteral("edtKVJ2")), QStringLiteral("4"));
        QVERIFY(focusedAndSelected(QStringLiteral("edtKVJ1")));
    }
};

MORVANE_TEST_MAIN(TestSaveToTxt)
#include "TestSaveToTxt.moc"
