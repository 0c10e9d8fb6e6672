/*
 * Tests the Info menu and the About box. Before each test, init routes shell opens into
 * m_shellOpened and creates a new ScriptedDialogs, so targets and message boxes are recorded
 * rather than acted on; cleanup undoes both. The menu is checked for its entries, their order and
 * the handler each one calls. Help lookup is tried against a file, nothing, a folder and links in
 * a temporary program folder. The About box is checked for its texts, fixed layout, link behaviour
 * by mouse and keys, ways to close, and its placement over its parent.
 */
#include "FileBytes.h"
#include "TestMain.h"

#include "MakerSettings.h"
#include "dialogs/info/HelpIndex.h"
#include "dialogs/info/InfoMenu.h"
#include "dialogs/info/MorvaneIcon.h"
#include "dialogs/info/fAbout.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"

#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

class TestInfoMenuAndAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuHasItsEntriesInOrder();
    void menuEntriesCallTheirHandlers_data();
    void menuEntriesCallTheirHandlers();

    void helpOpensTheDocumentOrSaysItIsMissing_data();
    void helpOpensTheDocumentOrSaysItIsMissing();
    void helpIsLookedForBesideTheProgramNotInTheWorkingDirectory();
    void buildPutsTheHelpDocumentBesideTheProgram();

    void aboutShowsItsTexts_data();
    void aboutShowsItsTexts();
    void aboutHasItsFixedLook();
    void aboutLinksOpenTheirTargets_data();
    void aboutLinksOpenTheirTargets();
    void aboutLinksOpenByKeys();
    void aboutCloses_data();
    void aboutCloses();
    void aboutIsCentredOverTheMainWindow();

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    QStringList m_shellOpened;
};

void TestInfoMenuAndAbout::init()
{
    // A new object per test means each test starts with empty messages.
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_shellOpened.clear();
    // The handler captures this, so cleanup clears it before the next test sets its own.
    SetShellOpenHandler([this](const QString &target) { m_shellOpened.append(target); });
}

void TestInfoMenuAndAbout::cleanup()
{
    SetShellOpenHandler({});
    m_dialogs.reset();
}

void TestInfoMenuAndAbout::menuHasItsEntriesInOrder()
{
    QWidget owner;
    // Empty handlers are enough here, since only the menu's structure is read.
    std::unique_ptr<QMenu> menu(CreateInfoMenu(&owner, {}, {}, {}));
    QCOMPARE(menu->objectName(), QStringLiteral("pumInfoMenu"));

    // Row i of names and captions describes action i; separators have names but empty captions.
    const QStringList names{"pmiHelpIndex", "pmiSeparator1", "pmiCheckforUpdates", "pmiSeparator2", "pmiAboutProgram"};
    const QStringList captions{"&Help Index", "", "Check for &Updates", "", "&About Program"};
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->text(), captions[i]);
        // An empty caption marks a separator, which has no icon; every captioned entry must have
        // one.
        QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
        QCOMPARE(actions[i]->icon().isNull(), captions[i].isEmpty());
    }
}

void TestInfoMenuAndAbout::menuEntriesCallTheirHandlers_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addRow("help") << "pmiHelpIndex";
    QTest::addRow("updates") << "pmiCheckforUpdates";
    QTest::addRow("about") << "pmiAboutProgram";
}

void TestInfoMenuAndAbout::menuEntriesCallTheirHandlers()
{
    QFETCH(QString, entry);
    QStringList called;
    QWidget owner;
    std::unique_ptr<QMenu> menu(CreateInfoMenu(
        &owner, [&] { called << "pmiHelpIndex"; }, [&] { called << "pmiCheckforUpdates"; },
        [&] { called << "pmiAboutProgram"; }));
    // Triggering the action directly, without showing the menu, must run exactly the matching
    // handler once.
    menu->findChild<QAction *>(entry)->trigger();
    QCOMPARE(called, QStringList{entry});
}

void TestInfoMenuAndAbout::helpOpensTheDocumentOrSaysItIsMissing_data()
{
    // One of "file", "nothing", "folder", "link" or "broken link".
    QTest::addColumn<QString>("place"); // what lies at the help's place in the program's folder
    QTest::addColumn<bool>("opened");

    QTest::addRow("file") << "file" << true;
    QTest::addRow("nothing") << "nothing" << false;
    QTest::addRow("folder") << "folder" << false;
#ifndef Q_OS_WIN // Windows' links are shortcut files, which the shell itself follows
    QTest::addRow("link to a file") << "link" << true;
    QTest::addRow("broken link") << "broken link" << false;
#endif
}

void TestInfoMenuAndAbout::helpOpensTheDocumentOrSaysItIsMissing()
{
    QFETCH(QString, place);
    QFETCH(bool, opened);

    QTemporaryDir programFolder;
    // The help name differs by platform, but it always lies directly in the given folder.
    const QString path = HelpFilePath(programFolder.path());
#ifdef Q_OS_WIN
    QCOMPARE(path, programFolder.path() + "/Morvane.chm");
#else
    QCOMPARE(path, programFolder.path() + "/Morvane.html");
#endif
    const QString elsewhere = programFolder.filePath("help-elsewhere.html");
    // For "link" the real file is written elsewhere and path links to it; "broken link" also
    // contains "link", so it gets a link to that same name, which was never written.
    if (place == "file" || place == "link")
        QVERIFY(WriteFileBytes(place == "file" ? path : elsewhere));
    if (place.contains("link"))
        QVERIFY(QFile::link(elsewhere, path));
    // A folder at the help path must count as missing.
    if (place == "folder")
        QVERIFY(QDir().mkpath(path));

    OpenHelpIndex(nullptr, programFolder.path());

    if (opened) {
        // The shell gets the help path itself, not the target a link points to.
        QCOMPARE(m_shellOpened, QStringList{path});
        QVERIFY(m_dialogs->messages.isEmpty());
    } else {
        QVERIFY(m_shellOpened.isEmpty());
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.constFirst().text, QStringLiteral("Help file is missing"));
        QCOMPARE(m_dialogs->messages.constFirst().type, int(TMsgDlgType::mtError));
        QCOMPARE(m_dialogs->messages.constFirst().buttons, int(mbOK));
    }
}

void TestInfoMenuAndAbout::helpIsLookedForBesideTheProgramNotInTheWorkingDirectory()
{
    // A real help file beside the test program would be opened and break the check, so the test is
    // skipped.
    const QString besideProgram = HelpFilePath(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(besideProgram))
        QSKIP("a help document lies beside the test program");
    QTemporaryDir workingFolder;
    QVERIFY(WriteFileBytes(workingFolder.filePath(HelpFileName())));
    const QString previous = QDir::currentPath();
    // The working folder holds a file under the help's name, which OpenHelpIndex without a folder
    // must ignore.
    QDir::setCurrent(workingFolder.path());

    OpenHelpIndex(nullptr);

    // Restored before any check, since a failing QVERIFY returns early and would leave the working
    // directory changed.
    QDir::setCurrent(previous);
    QVERIFY(m_shellOpened.isEmpty());
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().text, QStringLiteral("Help file is missing"));
}

void TestInfoMenuAndAbout::buildPutsTheHelpDocumentBesideTheProgram()
{
    // Both paths come from build macros: the copy placed beside the program and its source.
    QFile built(QStringLiteral(BUILT_HELP_FILE));
    QFile source(QStringLiteral(SOURCE_HELP_FILE));
    QVERIFY(built.open(QIODevice::ReadOnly));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Compiled help is checked only by its leading bytes; any other form must be a byte-for-byte
    // copy.
    if (built.fileName().endsWith(".chm")) // compiled help: its signature
        QVERIFY(built.readAll().startsWith("ITSF"));
    else
        QCOMPARE(built.readAll(), source.readAll());
}

void TestInfoMenuAndAbout::aboutShowsItsTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::addRow("program name") << "lblProgramName"
                                  << "Morvane";
    QTest::addRow("version") << "lblProgramVersion"
                             << "Version 1.70";
    QTest::addRow("copyright") << "lblCopyright" << QString::fromUtf8(Maker::CopyrightText);
    QTest::addRow("website caption") << "lblWebsajt"
                                     << "Website:";
    QTest::addRow("website link") << "lblWebsajtLink" << QString::fromUtf8(Maker::WebsiteAddress);
    QTest::addRow("email caption") << "lblEmail"
                                   << "Email:";
    QTest::addRow("email link") << "lblEmailLink" << QString::fromUtf8(Maker::EmailAddress);
}

void TestInfoMenuAndAbout::aboutShowsItsTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    TfrmAbout about;
    auto *label = about.findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText); // the build's settings are never markup
}

void TestInfoMenuAndAbout::aboutHasItsFixedLook()
{
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Program"));
    // Equal minimum and maximum sizes keep the box from being resized.
    QCOMPARE(about.size(), QSize(321, 182));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.findChild<QPushButton *>("btnOK")->text(), QStringLiteral("&OK"));
    // The top bar and the separator strip below it both span the full width.
    QCOMPARE(about.findChild<QWidget *>("shpTopBar")->geometry(), QRect(0, 0, 321, 50));
    QCOMPARE(about.findChild<QWidget *>("shpSeparator")->geometry(), QRect(0, 50, 321, 5));
    QVERIFY(about.findChild<QLabel *>("lblProgramName")->font().bold());
    auto *icon = about.findChild<QLabel *>("imgIcon");
    QCOMPARE(icon->geometry(), QRect(10, 9, 32, 32));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    // The window icon comes from the files the build drew, at every size.
    const QIcon programIcon = MorvaneIcon();
    // Each size must be listed and render at exactly that size.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(programIcon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(programIcon.pixmap(size).size(), QSize(size, size));
    }
}

void TestInfoMenuAndAbout::aboutLinksOpenTheirTargets_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("target");

    QTest::addRow("website") << "lblWebsajtLink"
                             << "Visit website" << QString::fromUtf8(Maker::WebsiteAddress);
    QTest::addRow("email") << "lblEmailLink"
                           << "Email address" << QStringLiteral("mailto:") + QString::fromUtf8(Maker::EmailAddress);
}

void TestInfoMenuAndAbout::aboutLinksOpenTheirTargets()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QFETCH(QString, target);

    TfrmAbout about;
    auto *link = about.findChild<QLabel *>(control);
    QCOMPARE(link->toolTip(), hint);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // A right click must open nothing; only the left click passes the target on.
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(m_shellOpened.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_shellOpened, QStringList{target});
}

// Each opening starts on OK; Tab goes on to the links, which Enter and Space
// open and a screen reader hears by their hint and text, and back to OK.
void TestInfoMenuAndAbout::aboutLinksOpenByKeys()
{
    TfrmAbout about;
    // Keys go to whichever widget holds focus, so each press follows the Tab order.
    const auto press = [&about](Qt::Key key) { QTest::keyClick(about.focusWidget(), key); };
    const auto focusName = [&about] { return about.focusWidget()->objectName(); };
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(focusName(), QStringLiteral("btnOK"));
    const QString website = QString::fromUtf8(Maker::WebsiteAddress);
    const QString email = QString::fromUtf8(Maker::EmailAddress);
    const QList<std::tuple<Qt::Key, QString, QString>> steps = {
        {Qt::Key_Return, "Visit website: " + website, website},
        {Qt::Key_Space, "Email address: " + email, "mailto:" + email},
    };
    // Each step tabs to the next link, checks its accessible name "hint: text", presses the key
    // and expects the target opened with the box still showing.
    for (const auto &[key, name, target] : steps) {
        press(Qt::Key_Tab);
        QCOMPARE(QAccessible::queryAccessibleInterface(about.focusWidget())->text(QAccessible::Name), name);
        press(key);
        // takeLast removes the entry, so the next step looks only at its own open.
        QCOMPARE(m_shellOpened.takeLast(), target);
        QVERIFY(about.isVisible());
    }
    // Showing the box again must put focus back on OK, not on the last link.
    about.hide();
    about.show();
    QCOMPARE(focusName(), QStringLiteral("btnOK"));
    // Backtab from OK wraps round to the last link.
    press(Qt::Key_Backtab);
    QCOMPARE(focusName(), QStringLiteral("lblEmailLink"));
}

void TestInfoMenuAndAbout::aboutCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::addRow("Escape on the window") << "" << int(Qt::Key_Escape) << true;
    QTest::addRow("Escape on OK") << "btnOK" << int(Qt::Key_Escape) << true;
    QTest::addRow("Enter on OK") << "btnOK" << int(Qt::Key_Return) << true;
    QTest::addRow("space on OK") << "btnOK" << int(Qt::Key_Space) << true;
    // Any other key leaves the box open.
    QTest::addRow("another key") << "btnOK" << int(Qt::Key_A) << false;
}

void TestInfoMenuAndAbout::aboutCloses()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);

    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // An empty name sends the key to the box itself rather than to a child.
    QWidget *target = focus.isEmpty() ? static_cast<QWidget *>(&about) : about.findChild<QWidget *>(focus);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(about.isVisible(), !closes);
}

void TestInfoMenuAndAbout::aboutIsCentredOverTheMainWindow()
{
    QWidget mainWindow;
    // This sets the inner geometry; the comparison below uses frame geometries, which include any
    // decoration.
    mainWindow.setGeometry(100, 120, 548, 400);
    mainWindow.show();

    TfrmAbout about(&mainWindow);
    about.show();
    // Outer sizes, each half rounded down on its own.
    const QRect main = mainWindow.frameGeometry();
    const QRect box = about.frameGeometry();
    // With a main frame at left 100 and width 548 and a box 321 wide: 100 + 274 − 160 = 214, where
    // 321 / 2 gives 160, not 160.5.
    QCOMPARE(box.topLeft(), QPoint(main.left() + main.width() / 2 - box.width() / 2,
                                   main.top() + main.height() / 2 - box.height() / 2));
}

MORVANE_TEST_MAIN(TestInfoMenuAndAbout)
#include "TestInfoMenuAndAbout.moc"
