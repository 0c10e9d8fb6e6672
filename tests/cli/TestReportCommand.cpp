// morvane-cli report end to end: a list file made by the store, the built
// program run on it, and the report file it writes; morvane-cli hands the
// command over to morvane-report, which is run directly too.

#include "FileBytes.h"
#include "TestMain.h"

#include "common/list/ListDatabasePath.h"
#include "common/list/uListStore.h"

#include <QProcess>
#include <QSqlQuery>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

struct Run {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

// Runs a program as a script would on a machine without a screen; its
// standard output goes to stdoutPath when one is given.
Run RunProgram(const QString &program, const QStringList &arguments, const QString &stdoutPath = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!stdoutPath.isEmpty())
        process.setStandardOutputFile(stdoutPath);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}

// morvane-cli, which hands "report" over to morvane-report.
Run RunCli(const QStringList &arguments, const QString &stdoutPath = QString())
{
    return RunProgram(MORVANE_CLI_PATH, arguments, stdoutPath);
}

#ifdef Q_OS_WIN
const QString ProgramSuffix = ".exe";
#else
const QString ProgramSuffix;
#endif

// A program standing in for morvane-report in folder: it prints the folder's
// name, then its arguments, one per line.
void PutFakeReportProgram(const QString &folder)
{
    const QString path = folder + "/morvane-report" + ProgramSuffix;
    QFile::remove(path);
    QVERIFY(QFile::copy(FOLDER_AND_ARGUMENTS_PATH, path));
}

// The text a reader sees in the report file; nullopt when the PDF tool is missing.
std::optional<QString> ReportText(const QString &path, const QString &format)
{
    if (format != "--pdf")
        return QString::fromUtf8(FileBytes(path));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pdftotext, {"-layout", path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const QList<ListRow> SampleRows = {
    {0, "Alpha", "Quadratic Equation", "12/14/26 9:30:12 AM", "QUADRATIC EQUATION:\r\n1X+2=0\r\n"},
    {0, "Beta", "Determinant 2x2", "12/14/26 9:31:40 AM", "DETERMINANT 2x2:\r\nD=-2.00\r\n"},
    {0, "Gamma", "Inverse Matrix 2x2", "12/14/26 9:32:05 AM", "INVERSE MATRIX 2x2:\r\n|0.50|0.00|\r\n"},
};

void CreateList(const QString &path)
{
    TListStore store;
    store.open(path);
    for (const ListRow &row : SampleRows)
        store.addRow(row);
}

} // namespace

class TestReportCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_database;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_database = m_dir.filePath("list.sdb");
        CreateList(m_database);
    }

    void reportHoldsTheRowsInOrder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addRow("PDF") << "--pdf";
        QTest::addRow("HTML") << "--html";
        QTest::addRow("RTF") << "--rtf";
    }
    void reportHoldsTheRowsInOrder()
    {
        QFETCH(QString, format);
        const QByteArray listBefore = FileBytes(m_database);
        const QString out = m_dir.filePath("report" + format.mid(1));
        const Run run = RunCli({"report", "--db", m_database, format, out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

        const std::optional<QString> text = ReportText(out, format);
        if (!text)
            QSKIP("pdftotext (poppler-utils) is not installed");
        qsizetype previous = -1;
        for (const ListRow &row : SampleRows) {
            const qsizetype at = text->indexOf(row.name);
            QVERIFY2(at > previous, qPrintable(row.name));
            previous = at;
            for (const QString &value : {row.type, row.date, row.solution.section("\r\n", 1, 1)})
                QVERIFY2(text->contains(value), qPrintable(value));
        }
        // The report only reads the list.
        QCOMPARE(FileBytes(m_database), listBefore);
    }

    // OUT "-" is standard output, so that the report can be piped.
    void dashWritesToStandardOutput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::addRow("PDF") << "--pdf" << QByteArray("%PDF-");
        QTest::addRow("HTML") << "--html" << QByteArray("<!DOCTYPE html>");
        QTest::addRow("RTF") << "--rtf" << QByteArray("{\\rtf1");
    }
    void dashWritesToStandardOutput()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, start);
        const Run run = RunCli({"report", "--db", m_database, format, "-"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(start), run.out.left(40).constData());
        QVERIFY(run.out.contains("Gamma") || format == "--pdf");
        QVERIFY(!QFileInfo::exists("-"));
    }

    // Refused at once, without a report: a pipe would keep the report waiting for ever.
    void notARegularListIsRefused_data()
    {
        QTest::addColumn<QString>("place");
#ifndef Q_OS_WIN // Windows has no pipes or devices in its folders, and its links are shortcut files
        QTest::addRow("a pipe") << "pipe";
        QTest::addRow("a device") << "device";
        QTest::addRow("a link to nothing") << "link";
#endif
        QTest::addRow("a folder") << "folder";
    }
    void notARegularListIsRefused()
    {
        QFETCH(QString, place);
        const QTemporaryDir dir;
        QString list = dir.filePath("list.sdb");
        if (place == "pipe") {
#ifndef Q_OS_WIN
            QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
#endif
        } else if (place == "device")
            list = "/dev/null";
        else if (place == "link")
            QVERIFY(QFile::link(dir.filePath("nothing.sdb"), list));
        else
            QVERIFY(QDir().mkdir(list));
        const QString out = dir.filePath("report.html");
        const Run run = RunCli({"report", "--db", list, "--html", out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err,
                 "morvane-cli: The equation list is not a regular file\n\"" + QDir::toNativeSeparators(list) + "\"\n");
        QVERIFY(!QFileInfo::exists(out));
        QVERIFY(!QFileInfo::exists(dir.filePath("nothing.sdb")));
    }

    // A device is written into, never replaced by a regular file; one that
    // refuses the bytes (a full disk) fails the command.
    void deviceTargetIsWrittenInto_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("/dev/null takes it") << "/dev/null" << 0;
        QTest::addRow("/dev/full refuses it") << "/dev/full" << 1;
    }
    void deviceTargetIsWrittenInto()
    {
        QFETCH(QString, device);
        QFETCH(int, exitCode);
        if (!QFileInfo::exists(device))
            QSKIP("no such device here");
        const Run run = RunCli({"report", "--db", m_database, "--rtf", device});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(exitCode == 0 || run.err.contains("Cannot create file \"" + device + "\""));
        const QFileInfo info(device);
        QVERIFY(!info.isFile() && !info.isDir()); // still a device

        // The same through standard output.
        QCOMPARE(RunCli({"report", "--db", m_database, "--html", "-"}, device).exitCode, exitCode);
    }

    // Without --db the report reads the user's own list; a missing list is not created.
    void defaultListIsTheUsersOwn()
    {
        const QString out = m_dir.filePath("default.html");
        const QString documents = QFileInfo(ListDatabasePath()).path();
        const Run missing = RunCli({"report", "--html", out});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("does not exist"), qPrintable(missing.err));
        QVERIFY(!QFileInfo::exists(documents));

        CreateList(ListDatabasePath());
        QCOMPARE(RunCli({"report", "--html", out}).exitCode, 0);
        QVERIFY(FileBytes(out).contains("Gamma"));
    }

    void failureExitsWithOne_data()
    {
        QTest::addColumn<QString>("database"); // relative to the test folder, or the sample list
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("message");
        QTest::addRow("list is not a database") << "not-a-list.sdb"
                                                << "report.pdf"
                                                << "file is not a database";
        QTest::addRow("output folder missing") << "list.sdb"
                                               << "missing/report.pdf"
                                               << "Cannot create file";
    }
    void failureExitsWithOne()
    {
        QFETCH(QString, database);
        QFETCH(QString, out);
        QFETCH(QString, message);
        QVERIFY(WriteFileBytes(m_dir.filePath("not-a-list.sdb"), QByteArray(100, 'x')));

        const Run run = RunCli({"report", "--db", m_dir.filePath(database), "--pdf", m_dir.filePath(out)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("morvane-cli: ") && run.err.contains(message), qPrintable(run.err));
        QVERIFY(!run.err.contains("Usage:"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(out)));
    }

    void usageErrorsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("nothing") << QStringList{} << "give one of --pdf, --html and --rtf";
        QTest::addRow("no format") << QStringList{"out.pdf"} << "give one of --pdf, --html and --rtf";
        QTest::addRow("two formats") << QStringList{"--pdf", "--rtf", "out"} << "give one of --pdf, --html and --rtf";
        QTest::addRow("no OUT") << QStringList{"--pdf"} << "OUT is missing";
        QTest::addRow("two OUT files") << QStringList{"--pdf", "a.pdf", "b.pdf"} << "report takes one OUT file";
        QTest::addRow("--db without its value") << QStringList{"--pdf", "out.pdf", "--db"} << "--db needs a value";
        QTest::addRow("--db twice") << QStringList{"--db", "a", "--db", "b", "--pdf", "out"} << "give --db once";
        QTest::addRow("unknown option") << QStringList{"--txt", "out.txt"} << "unknown option --txt";
    }
    void usageErrorsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = RunCli(QStringList{"report"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("morvane-cli: " + message + "\n"), qPrintable(run.err));
        QVERIFY(run.err.contains("morvane-cli report [--db PATH] (--pdf | --html | --rtf) OUT"));
    }

    // morvane-report is the report command on its own, with the same arguments,
    // messages and exit codes.
    void reportProgramRunsDirectly()
    {
        const QString out = m_dir.filePath("direct.html");
        const Run run = RunProgram(MORVANE_REPORT_PATH, {"--db", m_database, "--html", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(FileBytes(out).contains("Gamma"));

        const Run usage = RunProgram(MORVANE_REPORT_PATH, {"--pdf"});
        QCOMPARE(usage.exitCode, 2);
        QVERIFY2(usage.err.startsWith("morvane-cli: OUT is missing\n"), qPrintable(usage.err));
        QVERIFY(usage.err.contains("morvane-cli report [--db PATH] (--pdf | --html | --rtf) OUT"));
    }

    // morvane-cli runs the morvane-report in the folder of its own program file
    // (also when started through a link), never one from PATH or the current
    // folder, and passes the arguments unchanged; without one it says so.
    void handoverRunsTheReportProgramBesideIt()
    {
        const QString programs = m_dir.filePath("beside");
        const QString elsewhere = m_dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(programs) && QDir().mkpath(elsewhere));
        const QString cli = programs + "/morvane-cli" + ProgramSuffix;
        QVERIFY(QFile::copy(MORVANE_CLI_PATH, cli));
        PutFakeReportProgram(elsewhere);
        QStringList clis{cli};
#ifndef Q_OS_WIN // Windows' links are shortcut files, which only the shell follows
        QVERIFY(QFile::link(cli, elsewhere + "/morvane-cli"));
        clis << elsewhere + "/morvane-cli";
#endif

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN // where the programs find their libraries, after the folder with the other program
        environment.insert("PATH", QDir::toNativeSeparators(elsewhere) + ';' + environment.value("PATH"));
#else
        environment.insert("PATH", elsewhere);
#endif
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(elsewhere);
        const QStringList arguments{"report", "--db", "a b", "", "--pdf", "-"};
        for (const QString &program : clis) {
            process.start(program, arguments);
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 1);
            QCOMPARE(process.readAllStandardError(),
                     "morvane-cli: the report program " +
                         QDir::toNativeSeparators(programs + "/morvane-report" + ProgramSuffix).toUtf8() +
                         " is missing\n");
            QVERIFY(process.readAllStandardOutput().isEmpty());
        }

        PutFakeReportProgram(programs);
        process.start(clis.last(), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(process.readAllStandardOutput(), "beside\n--db\na b\n\n--pdf\n-\n");
    }

    // Every argument reaches the program as it was given, also those that a
    // Windows command line has to quote.
    void handoverPassesEachArgumentAsGiven_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addRow("quotes") << "say \"hi\"";
        QTest::addRow("only quotes") << "\"\"";
        QTest::addRow("backslashes before a quote") << "a\\\\\"b";
        QTest::addRow("blank and a backslash at the end") << "C:\\a b\\";
        QTest::addRow("tab") << "a\tb";
        QTest::addRow("beyond ASCII") << QString::fromUtf8("Gr\u00F6\u00DFe \u20AC");
    }
    void handoverPassesEachArgumentAsGiven()
    {
        QFETCH(QString, argument);
        const QString programs = m_dir.filePath("arguments");
        QVERIFY(QDir().mkpath(programs));
        const QString cli = programs + "/morvane-cli" + ProgramSuffix;
        if (!QFileInfo::exists(cli))
            QVERIFY(QFile::copy(MORVANE_CLI_PATH, cli));
        PutFakeReportProgram(programs);
        const Run run = RunProgram(cli, {"report", argument, "--last"});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(QString::fromUtf8(run.out), "arguments\n" + argument + "\n--last\n");
    }

    // A TheList made by another program, without the list's columns, is refused
    // and left as it was; no row is read from it.
    void listWithOtherColumnsExitsWithOne()
    {
        const QString database = m_dir.filePath("other-columns.sdb");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-columns");
            other.setDatabaseName(database);
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec("create table TheList (ID Integer Primary Key, Name Text, Notes Text)"));
            QVERIFY(query.exec("insert into TheList (Name, Notes) values ('theirs', 'kept')"));
        }
        QSqlDatabase::removeDatabase("other-columns");
        const QByteArray before = FileBytes(database);
        const QString out = m_dir.filePath("other-columns.html");

        const Run run = RunCli({"report", "--db", database, "--html", out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "morvane-cli: The table TheList lacks these columns: Type, Date, Solution\n\"" +
                              QDir::toNativeSeparators(database) + "\"\n");
        QCOMPARE(FileBytes(database), before);
        QVERIFY(!QFileInfo::exists(out));
    }
};

MORVANE_CORE_TEST_MAIN(TestReportCommand)
#include "TestReportCommand.moc"
