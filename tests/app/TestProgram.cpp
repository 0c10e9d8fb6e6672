// The whole program as it starts: its windows, the settings kept between
// runs, and the main window's buttons that open the other windows.

#include "FileBytes.h"
#ifdef Q_OS_LINUX
#include "FileSizeLimit.h"
#endif
#include "MainWindowFixture.h"
#include "TestMain.h"
#include "app/MorvaneProgram.h"
#include "common/list/ListDatabasePath.h"
#include "common/list/uListStore.h"
#include "common/settings/SettingsLocation.h"
#include "common/update/UpdateDownload.h"
#include "dialogs/info/HelpIndex.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/info/fAbout.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/report/ReportPreview.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"
#include "common/list/ListDatabasePath.h"
#include "common/list/uListStore.h"

#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <functional>

namespace {
// Colours that differ from the first-start defaults (maroon background, white text), so a test can
// tell a kept value from a default one.
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;

// The six value names kept between runs, in the order the tests' expected lists use: Top is the
// window's y and Left its x, so move(30, 40) is stored as 40 then 30.
const QStringList SettingNames = {"Top",           "Left", "Background Color", "Text Color", "Selected Equation",
                                  "Decimal Places"};

// The program's own settings: an INI file, or the registry key on Windows.
std::unique_ptr<QSettings> StoredSettings()
{
    return SettingsLocation::Default().Open();
}

// Clears what an earlier test kept, so each test starts as a first run. On Windows the program's
// whole key under the user's Software key goes; elsewhere the settings file is deleted.
void RemoveStoredSettings()
{
#ifdef Q_OS_WIN
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat).remove(QStringLiteral("Morvane"));
#else
    QFile::remove(SettingsLocation::Default().path);
#endif
}

// Runs `steps` on the modal window once it is on screen, then makes sure it has closed.
void WhenModal(const std::function<void(QWidget *)> &steps)
{
    // A zero-delay shot runs only when an event loop turns. After the click that opens a modal
    // window, that is inside the window's own loop, so this must be scheduled before the click. If
    // no modal window is there, QVERIFY records a failure and the steps are skipped.
    QTimer::singleShot(0, [steps] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        steps(modal);
        // Closing a window the steps left open keeps the click that opened it from waiting
        // forever; the warning names its class.
        if (modal->isVisible()) {
            qWarning("%s was still open after the test steps", modal->metaObject()->className());
            modal->close();
        }
    });
}

// Like WhenModal, for a window that a button's key opens: the key clicks the
// button a moment later, so the steps wait for a new modal window.
void WhenModalOpens(const std::function<void(QWidget *)> &steps)
{
    // Polls every 10 ms instead of one zero-delay shot, because a key opens its window only after
    // later events, so a single shot could fire before the window exists.
    auto *poll = new QTimer;
    // The modal window open now, or none, is remembered so it is not taken for the new one; for
    // example, the list stays modal while the preview is awaited.
    QWidget *before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, before, steps] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before)
            return;
        // The timer stops on the first new window, so the steps run once; deleteLater is needed
        // because this slot is still running on the timer.
        poll->stop();
        poll->deleteLater();
        steps(modal);
        if (modal->isVisible()) {
            qWarning("%s was still open after the test steps", modal->metaObject()->className());
            modal->close();
        }
    });
    poll->start(10);
}

// The rows of TheList read through a connection of its own.
QList<QStringList> StoredRows()
{
    // Reads through its own connection named "check", so the rows are what the file holds, not
    // what the program's connection has pending. If the file will not open, the result is empty.
    // Rows come in ID order, so the first added row is first.
    QList<QStringList> rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(ListDatabasePath());
        if (database.open()) {
            QSqlQuery query(QStringLiteral("SELECT Name, Type, Solution FROM TheList ORDER BY ID"), database);
            while (query.next())
                rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
        }
    }
    // The inner scope ends the database handle and the query before removeDatabase, so the name is
    // released with no connection still in use and can be added again on the next call.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// Another program's hold on the list file: a transaction of its own connection,
// begun exclusive, until the object goes.
class ListLock {
public:
    // BEGIN EXCLUSIVE on a separate connection to the list file makes the program's opens and
    // writes meet "database is locked" once its busy timeout runs out.
    ListLock()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        database.setDatabaseName(ListDatabasePath());
        // False when either the open or the BEGIN fails; the test checks it before relying on the
        // lock.
        m_locked = database.open() && QSqlQuery(database).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~ListLock()
    {
        // Closing the connection ends the open transaction without a commit and so frees the file;
        // removing the "lock" name lets a later test add it again.
        QSqlDatabase::database(QStringLiteral("lock")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    }
    bool locked() const { return m_locked; }

private:
    bool m_locked = false;
};

// A 127.0.0.1 address where nothing listens.
QUrl ClosedLocalAddress()
{
    // Listening on port 0 lets the system pick a free local port. Closing the server frees it, so
    // a request there is refused at once, giving the no-connection case without the network.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/version_info.ini").arg(port));
}
} // namespace

// Each test starts with no settings and no list file, drives the real main window through its
// controls and keys, and checks the window, the stored files and the dialogs that were asked for.
// ScriptedDialogs records each message, input and file request with its owner and gives the
// answers queued before the action. m_program is made by start() and dropped in cleanup(), which
// also fails the test if the scripted dialogs recorded anything in their unexpected list.
class TestProgram : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Owns the running program. Resetting it ends the run, which is when a pending list edit is
    // written (see programEndWritesAPendingListEdit).
    std::unique_ptr<MorvaneProgram> m_program;
    // What the program asked the shell to open; init's handler records the target instead of
    // launching anything.
    QStringList m_shellOpened;

    TfrmMain &main() { return m_program->MainForm(); }

    // Looks the name up through the main window's PageControl first, then by object name among the
    // window's children. A wrong type or an unknown name warns and gives null.
    template <typename Control = QWidget>
    Control *control(const QString &name)
    {
        QWidget *pageControl = main().PageControl(name);
        auto *found = pageControl ? qobject_cast<Control *>(pageControl) : main().findChild<Control *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    // The window must be active before key clicks and focus checks can reach it.
    void start()
    {
        m_program = std::make_unique<MorvaneProgram>();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        // The list opens right after the window's first paint.
        QTRY_VERIFY(QFileInfo(ListDatabasePath()).isFile() || !m_dialogs->messages.isEmpty());
    }

    // close() must succeed so the settings are written before the program goes; the next start
    // then reads them back as a new run would.
    void restart()
    {
        QVERIFY(main().close());
        m_program.reset();
        start();
    }

    // The window's focus field, which takes the keyboard again when a modal window has closed.
    bool firstFieldFocusedAndSelected()
    {
        // True only when field 1 has the focus and all of its text is selected; an empty field
        // also counts, since its selection and its text are both empty.
        auto *field = control<QLineEdit>(QStringLiteral("edtKVJ1"));
        return main().focusWidget() == field && field->selectedText() == field->text();
    }

    // Solves 1, -3, 2 and leaves the focus in field 3.
    void typeQuadratic()
    {
        // Typed key by key, as a user would; the problem's roots are 2 and 1, as the stored
        // solution in addStoresTheSolvedProblem shows.
        for (const auto &[name, text] : {std::pair{"edtKVJ1", "1"}, {"edtKVJ2", "-3"}, {"edtKVJ3", "2"}})
            QTest::keyClicks(control<QLineEdit>(name), text);
        // Moving the focus off field 1 means firstFieldFocusedAndSelected can pass afterwards only
        // if the program put it back.
        control<QLineEdit>(QStringLiteral("edtKVJ3"))->setFocus();
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::prepareApplication();
        // Closing a main window here ends a test step, not the test program.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // Removing the settings and the list file makes each test a first run, and new scripted
        // dialogs drop the previous test's records.
        RemoveStoredSettings();
        QFile::remove(ListDatabasePath());
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_shellOpened.clear();
        // Shell opens are recorded rather than done.
        SetShellOpenHandler([this](const QString &target) { m_shellOpened.append(target); });
    }

    void cleanup()
    {
        // The program goes first, so any dialog its closing asks for is recorded before the check;
        // each entry in unexpected fails the test and is listed in the message.
        m_program.reset();
        SetShellOpenHandler({});
        QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
        m_dialogs.reset();
    }

    void firstStartOpensCentredWithDesignedValues()
    {
        start();

        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QRect frame = main().frameGeometry();
        // Centring is checked on the frame, title bar included: a 1920x1080 screen and a 400x300
        // frame give a top-left of (760, 390).
        QCOMPARE(frame.topLeft(), QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
        QCOMPARE(main().BackgroundColor(), clMaroon);
        QCOMPARE(main().TextColor(), clWhite);
        QCOMPARE(PageIndex(main()), 0);
        QCOMPARE(main().DecimalPattern(), QStringLiteral("0.00"));
        QVERIFY(QFileInfo::exists(ListDatabasePath()));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // The list opens once the window has first painted (see start()); what
    // needs it before then opens it itself.
    void listOpensWhenTheWindowIsUpOrWhenFirstNeeded()
    {
        m_program = std::make_unique<MorvaneProgram>();
        // A program that is built but not yet shown has not painted, so the file is not there yet;
        // asking whether the list is open opens it then.
        QVERIFY(!QFileInfo::exists(ListDatabasePath()));
        QVERIFY(m_program->EquationList().isOpen());
        QVERIFY(QFileInfo::exists(ListDatabasePath()));
    }

    void listDatabaseFailureDoesNotStopTheStart()
    {
        QVERIFY(QDir().mkpath(ListDatabasePath())); // a folder where the file should be

        start();

        // The folder is removed before the checks, so a failing compare does not leave it in place
        // where init's file removal cannot delete it.
        QDir(ListDatabasePath()).removeRecursively();
        // Exactly one error report, and the window still shows.
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(m_dialogs->messages[0].errorReport);
        QVERIFY(main().isVisible());
    }

    // Another program held the list locked while the program started: the next
    // add or opening of the list tries again, and works once the lock is gone.
    void listLockedAtStartIsOpenedWhenNextWanted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addRow("add") << "spbAddEquation";
        QTest::addRow("list") << "btnList";
    }

    void listLockedAtStartIsOpenedWhenNextWanted()
    {
        QFETCH(QString, button);
        {
            TListStore list;
            list.open(ListDatabasePath());
            // A row is stored before the lock, so the list window has one row to show; the scope
            // closes this store before the lock connection opens.
            list.addRow({0, QStringLiteral("kept"), QStringLiteral("Cubic Equation"), QString(), QString()});
        }
        auto lock = std::make_unique<ListLock>();
        QVERIFY(lock->locked());
        m_program = std::make_unique<MorvaneProgram>();
        // A short busy timeout makes each locked attempt give up after about 100 ms.
        m_program->UseListBusyTimeout(std::chrono::milliseconds(100));
        // Showing the window without waiting for activation brings the deferred open, which meets
        // the lock.
        main().show();
        // The expected text: SQLite's message, a line break, then the file path in quotes with the
        // platform's separators.
        const QString locked =
            QStringLiteral("database is locked\n\"%1\"").arg(QDir::toNativeSeparators(ListDatabasePath()));
        QTRY_COMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].text, locked);
        // Solved, so a click on add reaches the list instead of stopping at "Calculate something
        // first!".
        typeQuadratic();

        // Still locked: the lock is named again, no name is asked for and no window opens.
        bool windowShown = false;
        // If the click opened a modal window, this shot would run in its loop and close it; with
        // none, it runs at processEvents below and finds nothing.
        QTimer::singleShot(0, [&windowShown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                windowShown = true;
                modal->close();
            }
        });
        QTest::mouseClick(control(button), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!windowShown);
        QCOMPARE(m_dialogs->messages.size(), 2);
        QCOMPARE(m_dialogs->messages[1].text, locked);
        QVERIFY(m_dialogs->inputs.isEmpty());

        // Dropping the lock ends the other transaction; the next click must open the list again by
        // itself.
        lock.reset();
        int rowsShown = -1;
        if (button == QLatin1String("spbAddEquation")) {
            // Add asks for a name, so one is queued; the list opens its window instead, which
            // reports how many rows it holds.
            m_dialogs->answerInput(QStringLiteral("test"));
        } else {
            WhenModal([&rowsShown](QWidget *list) {
                rowsShown = qobject_cast<TfrmListOfEquations *>(list)->store().rowCount();
                list->close();
            });
        }
        QTest::mouseClick(control(button), Qt::LeftButton);
        // No new message once the lock has gone.
        QCOMPARE(m_dialogs->messages.size(), 2);
        // Add leaves the kept row plus the new one (2); opening the list leaves only the kept row
        // (1).
        QCOMPARE(StoredRows().size(), button == QLatin1String("spbAddEquation") ? 2 : 1);
        if (button == QLatin1String("btnList"))
            QCOMPARE(rowsShown, 1);
        QVERIFY(firstFieldFocusedAndSelected());
    }

    void closeKeepsTheSixSettingsForTheNextStart()
    {
        start();
        // Every value set here differs from its first-start value: the cubic kind, 4 places, Navy,
        // Yellow, and position (30, 40).
        MainWindowFixture::choose(control<QComboBox>(QStringLiteral("cmbListOfEquations")),
                                  Morvane::InfoOf(Morvane::Kind::Cubic).kindIndex);
        MainWindowFixture::choose(control<QComboBox>(QStringLiteral("cmbDecimalPlaces")), 4);
        main().SetBackgroundColor(Navy);
        main().ApplyTextColor(Yellow);
        main().move(30, 40);

        restart();

        const auto stored = StoredSettings();
        // Stored in SettingNames order: Top 40, Left 30, the two colours, 1 for the cubic kind and
        // 4 places. Values are compared as unsigned numbers, so the type a value was read back as
        // does not matter.
        const QVariantList expected{40, 30, Navy, Yellow, 1, 4};
        for (int i = 0; i < SettingNames.size(); ++i)
            QCOMPARE(stored->value(SettingNames[i]).toUInt(), expected[i].toUInt());
        QCOMPARE(main().pos(), QPoint(30, 40));
        QCOMPARE(main().BackgroundColor(), Navy);
        QCOMPARE(main().TextColor(), Yellow);
        QCOMPARE(main().CurrentKind(), Morvane::Kind::Cubic);
        QCOMPARE(main().DecimalPattern(), QStringLiteral("0.0000"));
#ifdef Q_OS_WIN
        // As Windows' own reg tool lists them: a REG_DWORD value each, under the user's key.
        QProcess reg;
        reg.start(QStringLiteral("reg"), {QStringLiteral("query"), QStringLiteral("HKCU\\Software\\Morvane")});
        // reg prints each value on its own line as name, type and hex data; the pattern takes the
        // value in hex with no leading zeros (Decimal Places 4 gives 0x4) and ignores case.
        QVERIFY(reg.waitForFinished(60000));
        const QString listed = QString::fromLocal8Bit(reg.readAllStandardOutput());
        for (int i = 0; i < SettingNames.size(); ++i) {
            const QRegularExpression line(QStringLiteral("^\\s+%1\\s+REG_DWORD\\s+0x%2\\s*$")
                                              .arg(QRegularExpression::escape(SettingNames[i]))
                                              .arg(expected[i].toUInt(), 0, 16),
                                          QRegularExpression::MultilineOption |
                                              QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(line.match(listed).hasMatch(), qPrintable(listed));
        }
#endif
    }

    // A file dialog opens in the folder of the file last chosen in one, in this
    // run and after a restart; a kept folder that is gone is not offered.
    void fileDialogsRememberTheFolder()
    {
        QTemporaryDir folder;
        start();
        typeQuadratic();
        m_dialogs->answerFile(folder.filePath(QStringLiteral("first.txt")));
        // Ctrl+S saves the solved problem through the scripted file dialog, which gives back the
        // queued path.
        QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("first.txt"))));
        m_dialogs->answerFile(QString()); // cancelled: the folder stays
        QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);

        restart();
        typeQuadratic();
        m_dialogs->answerFile(QString());
        QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);

        // Three requests: the first run has no kept folder (empty), the second gets the folder of
        // first.txt, and after the restart the same folder comes from the settings.
        QStringList opened;
        for (const FileRequest &request : m_dialogs->files)
            opened.append(request.folder);
        QCOMPARE(opened, (QStringList{QString(), folder.path(), folder.path()}));
        QCOMPARE(StoredSettings()->value("Last Folder").toString(), folder.path());

        // With the folder deleted, the kept value is not offered and the next request has an empty
        // folder.
        folder.remove();
        restart();
        typeQuadratic();
        m_dialogs->answerFile(QString());
        QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs->files.last().folder, QString());
    }

    // A save that fails is reported once and the window closes all the same;
    // the file keeps the values saved before.
    void failedSaveIsReportedAndTheWindowCloses()
    {
#ifndef Q_OS_LINUX
        QSKIP("a full disk for this process alone needs a file-size limit");
#else
        start();
        restart(); // the settings file exists
        // Bytes of the last good save, to show that the failed write leaves them as they were.
        const QByteArray saved = FileBytes(SettingsLocation::Default().path);
        main().SetBackgroundColor(Navy);
        {
            // While this object lives, the file-size limit makes the settings write fail as a full
            // disk would; the close runs inside that scope.
            const FileSizeLimit fullDisk(16);
            QVERIFY(main().close());
        }
        QVERIFY(!main().isVisible());
        QCOMPARE(m_dialogs->messages.size(), 1);
        // The report names Top, the first setting written, and there is only one report.
        QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Failed to set data for 'Top'"));
        QCOMPARE(FileBytes(SettingsLocation::Default().path), saved);
#endif
    }

    void wrongTypedSettingEndsTheLoadingThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ColorValue>("text");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("pattern");

        // The stored kind is cubic (page 5); its page shows only when the loading finishes.
        QTest::addRow("text colour") << "Text Color" << clWhite << 0 << "0.00";
        // Decimal Places comes after Text Color in the loading order, so Yellow is already applied
        // when the bad value stops the loading, while the pattern keeps its default.
        QTest::addRow("decimal places") << "Decimal Places" << Yellow << 0 << "0.00";
    }

    void wrongTypedSettingEndsTheLoadingThere()
    {
        QFETCH(QString, name);
        QFETCH(ColorValue, text);
        QFETCH(int, pageIndex);
        QFETCH(QString, pattern);
        {
            const auto stored = StoredSettings();
            // The colours are stored as int so that the later text value is the only one of a
            // wrong type; it then overwrites the named setting.
            const QVariantList values{40, 30, int(Navy), int(Yellow), 1, 4};
            for (int i = 0; i < SettingNames.size(); ++i)
                stored->setValue(SettingNames[i], values[i]);
            stored->setValue(name, QStringLiteral("yellow"));
        }

        start();

        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Invalid data type for '%1'").arg(name));
        QVERIFY(m_dialogs->messages[0].errorReport);
        // Values loaded before the bad setting are applied; those after it keep their first-start
        // values.
        QCOMPARE(main().pos(), QPoint(30, 40));
        QCOMPARE(main().BackgroundColor(), Navy);
        QCOMPARE(main().TextColor(), text);
        QCOMPARE(PageIndex(main()), pageIndex);
        QCOMPARE(main().DecimalPattern(), pattern);
    }

    void coloursDialogAppliesToEveryPage_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("OK") << true;
        QTest::addRow("cancel") << false;
    }

    void coloursDialogAppliesToEveryPage()
    {
        QFETCH(bool, ok);
        start();
        typeQuadratic();
        // The steps pick Navy and Yellow, then press OK or Cancel; Cancel must leave the
        // first-start colours on every page.
        WhenModal([ok](QWidget *dialog) {
            auto *background = dialog->findChild<QComboBox *>(QStringLiteral("clbBackgroundColor"));
            auto *text = dialog->findChild<QComboBox *>(QStringLiteral("clbTextColor"));
            background->setCurrentIndex(background->findText(QStringLiteral("Navy")));
            text->setCurrentIndex(text->findText(QStringLiteral("Yellow")));
            QTest::mouseClick(
                dialog->findChild<QPushButton *>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel")),
                Qt::LeftButton);
        });

        QTest::mouseClick(control(QStringLiteral("spbChangeColors")), Qt::LeftButton);

        QCOMPARE(main().BackgroundColor(), ok ? Navy : clMaroon);
        // A label of a page not on display.
        QCOMPARE(control<QLabel>(QStringLiteral("lblMATC2"))->palette().color(QPalette::WindowText),
                 ColorFromValue(ok ? Yellow : clWhite));
        // Whether the dialog was accepted or cancelled, the focus is back on field 1.
        QVERIFY(firstFieldFocusedAndSelected());
    }

    void addStoresTheSolvedProblem_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addRow("solved") << true;
        QTest::addRow("field empty") << false;
    }

    void addStoresTheSolvedProblem()
    {
        QFETCH(bool, solved);
        start();
        // Only the solved case queues a name, because the empty case must ask for none.
        if (solved) {
            typeQuadratic();
            m_dialogs->answerInput(QStringLiteral("test"));
        }

        QTest::mouseClick(control(QStringLiteral("spbAddEquation")), Qt::LeftButton);

        if (solved) {
            QCOMPARE(m_dialogs->inputs.size(), 1);
            QCOMPARE(m_dialogs->inputs[0].caption, QStringLiteral("Add equation to the list"));
            // CRLF line ends and two decimal places, the first-start pattern.
            const QString solution = QStringLiteral("QUADRATIC EQUATION:\r\n1X²-3X+2=0\r\n\r\nSOLUTIONS:\r\n"
                                                    "X1=2.00\r\nX2=1.00\r\n");
            QCOMPARE(StoredRows(), (QList<QStringList>{{"test", "Quadratic Equation", solution}}));
        } else {
            QVERIFY(m_dialogs->inputs.isEmpty());
            QCOMPARE(m_dialogs->messages.size(), 1);
            // Nothing was solved, so no name is asked, this message shows and nothing is stored.
            QCOMPARE(m_dialogs->messages[0].text, QStringLiteral("Calculate something first!"));
            QVERIFY(StoredRows().isEmpty());
        }
        QVERIFY(firstFieldFocusedAndSelected());
    }

    // Every question and message, of the main window's commands and of the
    // windows it opens, is asked over a window that the main window owns, and
    // so is centred over the main window.
    void everyQuestionIsAskedOverTheMainWindow()
    {
        start();
        QTest::mouseClick(control(QStringLiteral("btnSaveToTXT")), Qt::LeftButton); // nothing solved yet
        typeQuadratic();
        m_dialogs->answerInput(QString()); // an empty name is refused
        QTest::mouseClick(control(QStringLiteral("spbAddEquation")), Qt::LeftButton);
        m_dialogs->answerInput(QStringLiteral("kept"));
        QTest::mouseClick(control(QStringLiteral("spbAddEquation")), Qt::LeftButton);
        m_dialogs->answerFile(QString()); // the save dialog, cancelled
        // Ctrl+S goes to whichever widget has the focus after the add, as a user's key would.
        QTest::keyClick(main().focusWidget(), Qt::Key_S, Qt::ControlModifier);
        WhenModal([&](QWidget *list) {
            // Cancel answers the delete question, so the row stays.
            m_dialogs->answerMessage(mrCancel);
            QTest::mouseClick(list->findChild<QAbstractButton *>(QStringLiteral("nbDelete")), Qt::LeftButton);
            list->close();
        });
        QTest::mouseClick(control(QStringLiteral("btnList")), Qt::LeftButton);

        QCOMPARE(m_dialogs->messages.constLast().text, QStringLiteral("Delete record?"));
        // Each message, input and file request recorded exactly one owner, and every owner is the
        // main window.
        QCOMPARE(m_dialogs->owners.size(),
                 m_dialogs->messages.size() + m_dialogs->inputs.size() + m_dialogs->files.size());
        QCOMPARE(m_dialogs->owners, QList<QWidget *>(m_dialogs->owners.size(), &main()));
    }

    void listShowsAddedRowsAndReportsThem()
    {
        start();
        typeQuadratic();
        m_dialogs->answerInput(QStringLiteral("test"));
        QTest::mouseClick(control(QStringLiteral("spbAddEquation")), Qt::LeftButton);
        QStringList reported;

        WhenModal([&](QWidget *list) {
            QVERIFY(qobject_cast<TfrmListOfEquations *>(list));
            // Scheduled inside the list's steps and before the report click, so it runs in the
            // preview's loop, not in the list's.
            WhenModal([&](QWidget *preview) {
                // Names from all the report's pages are gathered, in page order.
                for (const ReportPage &page : qobject_cast<ReportPreview *>(preview)->document().pages)
                    reported += page.recordNames;
                preview->close();
            });
            QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("btnReport")), Qt::LeftButton);
            list->close();
        });
        QTest::mouseClick(control(QStringLiteral("btnList")), Qt::LeftButton);

        QCOMPARE(reported, QStringList{"test"});
        QVERIFY(firstFieldFocusedAndSelected());
    }

    // Without the mouse: Alt+A adds the problem, Alt+L opens the list, whose
    // Alt+R shows the report; Escape closes the preview and then the list;
    // Alt+O opens the colours, which Escape closes. Each gives the focus back.
    void keysAloneReachTheOtherWindows()
    {
        start();
        typeQuadratic();
        m_dialogs->answerInput(QStringLiteral("by keys"));
        QTest::keyClick(main().focusWidget(), Qt::Key_A, Qt::AltModifier);
        // QTRY, since the key's click comes a moment later.
        QTRY_COMPARE(StoredRows().value(0).value(0), QStringLiteral("by keys"));
        QVERIFY(firstFieldFocusedAndSelected());

        QStringList opened;
        WhenModalOpens([&](QWidget *list) {
            opened << list->objectName();
            WhenModalOpens([&](QWidget *preview) {
                opened << preview->windowTitle();
                QTest::keyClick(preview->focusWidget(), Qt::Key_Escape);
            });
            // Keys reach a window once it is active, as on a desktop.
            QTRY_COMPARE(QApplication::activeWindow(), list);
            // Alt+R opens the preview on top of the list; the inner steps wait for it as a window
            // new since the list.
            QTest::keyClick(list->focusWidget(), Qt::Key_R, Qt::AltModifier);
            // The preview's Escape has run before the list is closed.
            QTRY_COMPARE(opened.size(), 2);
            QTest::keyClick(list->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(main().focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(opened.size(), 2);
        QTRY_VERIFY(firstFieldFocusedAndSelected());
        // The offscreen platform leaves the activation with the closed window.
        main().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main());

        WhenModalOpens([&](QWidget *colours) {
            opened << colours->objectName();
            QTest::keyClick(colours->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(main().focusWidget(), Qt::Key_O, Qt::AltModifier);
        // The object names of the list and colour windows and the preview's title, in the order
        // they opened.
        QTRY_COMPARE(opened, (QStringList{"frmListOfEquations", "Preview", "frmColor"}));
        QTRY_VERIFY(firstFieldFocusedAndSelected());
    }

    void programEndWritesAPendingListEdit()
    {
        start();
        typeQuadratic();
        m_dialogs->answerInput(QStringLiteral("test"));
        QTest::mouseClick(control(QStringLiteral("spbAddEquation")), Qt::LeftButton);
        // setSolution only changes the row in the program's pending edit; the separate connection
        // still reads the old text.
        m_program->EquationList().setSolution(QStringLiteral("edited\r\n"));
        QVERIFY(StoredRows().value(0).value(2) != QStringLiteral("edited\r\n")); // still pending

        // Closing the window and destroying the program is what writes the edit.
        QVERIFY(main().close());
        m_program.reset();

        QCOMPARE(StoredRows().value(0).value(2), QStringLiteral("edited\r\n"));
    }

    void infoMenuEntriesRunAndReturnTheFocus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("aboutShown");

        // The help document lies beside the program, not beside the test programs.
        const bool helpBeside = QFileInfo::exists(HelpFilePath(QCoreApplication::applicationDirPath()));
        // Without the help file beside the test program, the help entry reports it missing and
        // opens nothing.
        QTest::addRow("help") << "pmiHelpIndex" << (helpBeside ? "" : "Help file is missing") << false;
        QTest::addRow("updates, no connection") << "pmiCheckforUpdates"
                                                << "Internet connection problem" << false;
        QTest::addRow("about") << "pmiAboutProgram"
                               << "" << true;
    }

    void infoMenuEntriesRunAndReturnTheFocus()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(bool, aboutShown);
        start();
        typeQuadratic();
        // The check is pointed at a closed local port with a 5-second limit, so it fails as it
        // would with no connection.
        main().UseUpdateCheck(std::make_unique<UpdateCheck>(std::make_unique<UpdateDownload>(), ClosedLocalAddress(),
                                                            std::chrono::seconds(5)));
        bool aboutWasShown = false;
        if (aboutShown) {
            // The about window is counted only if it is a TfrmAbout.
            WhenModal([&](QWidget *about) {
                aboutWasShown = qobject_cast<TfrmAbout *>(about);
                about->close();
            });
        }

        // The Info button shows the menu; the entry is triggered directly, and the menu is closed
        // afterwards.
        QTest::mouseClick(control(QStringLiteral("btnInfo")), Qt::LeftButton);
        auto *menu = main().findChild<QMenu *>(QStringLiteral("pumInfoMenu"));
        QVERIFY(menu->isVisible());
        menu->findChild<QAction *>(entry)->trigger();
        menu->close();

        // The shell is asked to open the help file only when the help entry expects no message,
        // which is when the file exists.
        const bool helpOpened = entry == QLatin1String("pmiHelpIndex") && message.isEmpty();
        QCOMPARE(m_shellOpened,
                 helpOpened ? QStringList{HelpFilePath(QCoreApplication::applicationDirPath())} : QStringList());
        QCOMPARE(aboutWasShown, aboutShown);
        QCOMPARE(m_dialogs->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_dialogs->messages[0].text, message);
        QVERIFY(firstFieldFocusedAndSelected());
    }
};

MORVANE_TEST_MAIN(TestProgram)
#include "TestProgram.moc"
