/*
 * Runs UpdateCheck against a local TestHttpServer and checks three things: the message it shows,
 * the local copy it stores and the requests it sends. init swaps in scripted dialogs, records
 * shell-open targets and writes PreviousCopy as the local copy, so each test can tell whether a
 * check replaced or kept it. cleanup clears the handler, drops the server and dialogs and removes
 * the copy's whole folder. Data-driven tests pass status lines, headers, bodies and delivery
 * styles through QFETCH columns. Each test builds an UpdateCheck from a transfer object, the
 * server URL and a deadline, then calls run(nullptr) and compares the single message request, the
 * file on disk and the recorded requests.
 */
#include "FileBytes.h"
#include "TestHttpServer.h"
#include "TestMain.h"

#include "MakerSettings.h"
#include "common/update/UpdateDownload.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"

using namespace std::chrono_literals;

// Lets TMsgDlgType travel through QTest data columns and QFETCH; the macro has to sit in the
// global namespace, outside the anonymous one.
Q_DECLARE_METATYPE(TMsgDlgType)

namespace {
// How the test server sends its response: whole, whole with the connection
// then kept open, one byte every 300 ms, or as a chunked body that does not end.
enum class Delivery { Whole, KeptOpen, Drip, Endless };
} // namespace
// Registers Delivery for the withstandsAHostileServer data rows, for the same global-namespace
// reason as TMsgDlgType.
Q_DECLARE_METATYPE(Delivery)

namespace {

// Seeded by init before every test and expected on disk after every failed check, because a failed
// check keeps the earlier copy.
const QByteArray PreviousCopy = "[QZT]\r\nVersion=99\r\n";
const QString UpToDate = QStringLiteral("Your version of Morvane is up to date");
// The one text for every failure to fetch in these rows: a status that is not 2xx, an oversized or
// stalled body, no listener, or a network module that cannot be loaded.
const QString ConnectionProblem = QStringLiteral("Internet connection problem");

// Exact text of the Yes/No offer. The version is echoed as the server wrote it, so offer("1.8") is
// not normalised to 1.80.
QString offer(const QString &version)
{
    return QStringLiteral("New version available: ") + version +
           QStringLiteral("\r\nDo you want to visit the website to download it?");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file yields the marker "<missing>" rather than an empty array, so a missing
    // copy can never compare equal to an expected empty body.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An update-information file of exactly size bytes, padded with comment lines.
QByteArray versionFileOf(qsizetype size)
{
    // Starts with a valid section announcing 1.80, so a body at the size limit still parses and
    // gives an offer.
    QByteArray content = "[QZT]\r\nVersion=1.80\r\n";
    // Each pass adds "; ", up to 80 dashes and CRLF, so the last pass may overshoot; first(size)
    // then trims to exactly size bytes, possibly inside a comment line, which stays a comment.
    while (content.size() < size)
        content += "; " + QByteArray(std::min<qsizetype>(size - content.size(), 80), '-') + "\r\n";
    return content.first(size);
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keepsItsCopyInTheLocalDataFolder();
    void answersWhatTheServerServes_data();
    void answersWhatTheServerServes();
    void sendsTheFixedHeaders();
    void keepsCookiesBetweenChecks();
    void opensTheWebsiteOnlyOnYes_data();
    void opensTheWebsiteOnlyOnYes();
    void withstandsAHostileServer_data();
    void withstandsAHostileServer();
    void failsWithoutAServer_data();
    void failsWithoutAServer();
    void reportsAFileThatCannotBeCreated();
    void checksThroughTheNetworkModuleBesideTheProgram_data();
    void checksThroughTheNetworkModuleBesideTheProgram();

private:
    // Rebuilt in init and destroyed in cleanup, so every data row starts with a fresh listener, no
    // recorded requests and no leftover scripted answers.
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Targets passed to the shell-open seam, in call order; it stays empty unless an offer is
    // answered Yes.
    QStringList m_shellOpened;
};

void TestUpdateCheck::init()
{
    m_server = std::make_unique<TestHttpServer>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_shellOpened.clear();
    // Replaces the real shell open. The lambda captures this, which is why cleanup clears the
    // handler before the test object goes.
    SetShellOpenHandler([this](const QString &target) { m_shellOpened.append(target); });
    // A copy left by an earlier check, which a successful check replaces and a failed one keeps.
    QDir().mkpath(QFileInfo(UpdateCheck::localCopyPath()).path());
    // WriteFileBytes needs the folder to exist, hence the mkpath on the line before.
    QVERIFY(WriteFileBytes(UpdateCheck::localCopyPath(), PreviousCopy));
}

void TestUpdateCheck::cleanup()
{
    // Cleared first so nothing can append to m_shellOpened after the test; removing the folder
    // afterwards also removes anything a check left beside the copy.
    SetShellOpenHandler({});
    m_dialogs.reset();
    m_server.reset();
    QDir(QFileInfo(UpdateCheck::localCopyPath()).path()).removeRecursively();
}

// The fetched file lies in the user's local application-data folder:
// %LOCALAPPDATA% on Windows, $XDG_DATA_HOME on Linux.
void TestUpdateCheck::keepsItsCopyInTheLocalDataFolder()
{
#ifdef Q_OS_WIN
    const QString folder = qEnvironmentVariable("LOCALAPPDATA");
#else
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME");
#endif
    // An unset variable would make the path comparison meaningless, so the variable must be set in
    // the test environment.
    QVERIFY(!folder.isEmpty());
    // Separators are normalised on both sides, so a backslash path on Windows compares equal to
    // the forward-slash form.
    QCOMPARE(QDir::fromNativeSeparators(UpdateCheck::localCopyPath()),
             QDir::fromNativeSeparators(folder) + QStringLiteral("/Morvane/version_info.ini"));
}

void TestUpdateCheck::answersWhatTheServerServes_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("extraHeaders");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TMsgDlgType>("type");
    QTest::addColumn<bool>("errorReport");

    // Adds one row. errorReport is derived: it is true only for the number-conversion texts, which
    // end in "floating point value.", and false for offer, up-to-date and connection texts.
    const auto served = [](const char *name, const char *statusLine, const QByteArray &body, const QString &message,
                           TMsgDlgType type, const char *extraHeaders = "") {
        QTest::addRow("%s", name) << QByteArray(statusLine) << QByteArray(extraHeaders) << body << message << type
                                  << message.endsWith(QStringLiteral("floating point value."));
    };
    const auto information = TMsgDlgType::mtInformation;
    const auto error = TMsgDlgType::mtError;

    // Judging by the rows, the running version is 1.70: 1.80 is offered, while 1.70 and 1.5 are up
    // to date.
    served("newer 1.80", "200 OK", "[QZT]\r\nVersion=1.80\r\n", offer("1.80"), information);
    served("same 1.70", "200 OK", "[QZT]\r\nVersion=1.70\r\n", UpToDate, information);
    served("older 1.5", "200 OK", "[QZT]\r\nVersion=1.5\r\n", UpToDate, information);
    // A lower-case section and key, bare LF line ends and spaces around = are all accepted, and
    // the offer repeats "1.8" as served.
    served("1.8 is newer, shown as written", "200 OK", "[qzt]\nversion = 1.8\n", offer("1.8"), information);
    // Read as a floating-point number, 1.100 equals 1.1, which is below 1.70, so no offer is made.
    served("1.100 reads as 1.1", "200 OK", "[QZT]\r\nVersion=1.100\r\n", UpToDate, information);
    // A body without the QZT section or Version key, an empty one included, means nothing newer.
    served("no QZT section", "200 OK", "[Other]\r\nVersion=9\r\n", UpToDate, information);
    served("empty body", "200 OK", "", UpToDate, information);
    // An HTML page is not an error: with no section in it, the answer is up to date.
    served("web page", "200 OK", "<!DOCTYPE html>\n<html><body><h1>Morvane</h1>Version=9</body></html>\n", UpToDate,
           information, "Content-Type: text/html\r\n");
    // A comma decimal fails conversion and becomes an error report quoting the raw value in single
    // quotes.
    served("comma is not a number", "200 OK", "[QZT]\r\nVersion=1,8\r\n", "'1,8' is not a valid floating point value.",
           error);
    // Markup in the value is quoted verbatim as plain text in the error report.
    served("markup in Version is only text", "200 OK",
           "[QZT]\r\nVersion=<a href=\"file:///etc/passwd\">Click here</a>\r\n",
           "'<a href=\"file:///etc/passwd\">Click here</a>' is not a valid floating point value.", error);
    // A value of 10,001 characters: still a number above 1.70, and quoted whole in the offer.
    const QString longVersion = QStringLiteral("1.8") + QString(9998, u'0');
    served("1.8 and 9,998 zeros is newer", "200 OK", "[QZT]\r\nVersion=" + longVersion.toLatin1() + "\r\n",
           offer(longVersion), information);
    // Redirects are not followed, so a 3xx answer counts as a failure and the copy is kept.
    served("302 is not followed", "302 Found", "moved", ConnectionProblem, error, "Location: /elsewhere.ini\r\n");
    served("404", "404 Not Found", "<html>Not found</html>", ConnectionProblem, error);
    // Only the status decides the outcome: a 500 with a valid, newer body is still a connection
    // problem.
    served("500", "500 Internal Server Error", "[QZT]\r\nVersion=9\r\n", ConnectionProblem, error);
}

void TestUpdateCheck::answersWhatTheServerServes()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, extraHeaders);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(TMsgDlgType, type);
    QFETCH(bool, errorReport);

    m_server->answerWith(TestHttpServer::response(statusLine, body, extraHeaders));
    // Only an offer asks a question, so only then is an answer scripted; every other message has
    // just OK.
    const bool isOffer = message.startsWith(QStringLiteral("New version"));
    if (isOffer)
        m_dialogs->answerMessage(mrNo);

    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), 5s);
    // run returns true in every row here, failures included; only reportsAFileThatCannotBeCreated
    // shows it returning false.
    QVERIFY(check.run(nullptr));

    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageRequest &shown = m_dialogs->messages.constFirst();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.type, static_cast<int>(type));
    QCOMPARE(shown.errorReport, errorReport);
    QCOMPARE(shown.buttons, isOffer ? int(mbYes | mbNo) : int(mbOK));
    QVERIFY(m_dialogs->unexpected.isEmpty());
    // The local copy holds exactly what a success answer served; a failure keeps the earlier one.
    const bool success = statusLine.startsWith('2');
    QCOMPARE(readFile(UpdateCheck::localCopyPath()), success ? body : PreviousCopy);
    QVERIFY(m_shellOpened.isEmpty());
}

void TestUpdateCheck::sendsTheFixedHeaders()
{
    m_server->answerWith(TestHttpServer::response("200 OK", "[QZT]\r\nVersion=1.70\r\n"));
    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), 5s);
    check.run(nullptr);

    QCOMPARE(m_server->requests.size(), 1);
    // Request lines are split on LF only, so each keeps its trailing CR and the expected strings
    // end in \r.
    const QList<QByteArray> lines = m_server->requests.constFirst().split('\n');
    QCOMPARE(lines.constFirst(), QByteArray("GET /version_info.ini HTTP/1.1\r"));
    QVERIFY(lines.contains("Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r"));
    QVERIFY(lines.contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)\r"));
}

void TestUpdateCheck::keepsCookiesBetweenChecks()
{
    // The cookie comes with the first answer; the server sends this same answer to both runs.
    m_server->answerWith(
        TestHttpServer::response("200 OK", "[QZT]\r\nVersion=1.70\r\n", "Set-Cookie: visitor=42; Path=/\r\n"));
    // Both runs use one UpdateCheck, so cookies set by the first response are kept with this
    // instance and sent back on its second request.
    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), 5s);
    check.run(nullptr);
    check.run(nullptr);

    QCOMPARE(m_server->requests.size(), 2);
    QVERIFY(!m_server->requests.at(0).contains("Cookie:"));
    // Only name=value is sent back; the Path attribute is not echoed.
    QVERIFY(m_server->requests.at(1).contains("\r\nCookie: visitor=42\r\n"));
}

void TestUpdateCheck::opensTheWebsiteOnlyOnYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("opened");

    // Yes opens exactly one target: the website address from MakerSettings.
    QTest::addRow("Yes") << int(mrYes) << QStringList{QString::fromUtf8(Maker::WebsiteAddress)};
    QTest::addRow("No") << int(mrNo) << QStringList();
    // mrCancel is the box closed without choosing a button; like No, it opens nothing.
    QTest::addRow("closed by the frame") << int(mrCancel) << QStringList();
}

void TestUpdateCheck::opensTheWebsiteOnlyOnYes()
{
    QFETCH(int, answer);
    QFETCH(QStringList, opened);

    // Version 2 is above the running version, so every row gets an offer.
    m_server->answerWith(TestHttpServer::response("200 OK", "[QZT]\r\nVersion=2\r\n"));
    m_dialogs->answerMessage(answer);
    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), 5s);
    QVERIFY(check.run(nullptr));

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().text, offer("2"));
    QCOMPARE(m_shellOpened, opened);
}

// Whatever the server does, the check ends by its deadline, takes no more than
// 64 KiB, and keeps the earlier copy unless a whole success answer came.
void TestUpdateCheck::withstandsAHostileServer_data()
{
    QTest::addColumn<Delivery>("delivery");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("beforeTheDeadline"); // refused as soon as seen, not by the deadline

    const QByteArray newer = "[QZT]\r\nVersion=9\r\n";
    // Exactly 64 KiB (65,536 bytes) is the largest body taken; overLimit is one byte more.
    const QByteArray limit = versionFileOf(64 * 1024);
    const QByteArray overLimit = versionFileOf(64 * 1024 + 1);
    const QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const QByteArray deflated = qCompress(newer).sliced(4); // zlib data without Qt's size prefix

    // At one byte every 300 ms, the whole response, headers included, needs far longer than the 2
    // s deadline, so only the deadline can end it.
    QTest::addRow("bytes dripped past the deadline")
        << Delivery::Drip << TestHttpServer::response("200 OK", newer) << ConnectionProblem << PreviousCopy << false;
    QTest::addRow("chunked body without end")
        << Delivery::Endless << QByteArray() << ConnectionProblem << PreviousCopy << true;
    // Refused from the header alone, before any body byte counts.
    QTest::addRow("Content-Length over 64 KiB") << Delivery::Whole << head + "Content-Length: 65537\r\n\r\n" + overLimit
                                                << ConnectionProblem << PreviousCopy << true;
    // A huge declared length on a connection held open must be refused on sight, not by waiting
    // for bytes that never come.
    QTest::addRow("Content-Length of 1 GiB, then silence")
        << Delivery::KeptOpen << head + "Content-Length: 1073741824\r\n\r\n" + newer << ConnectionProblem
        << PreviousCopy << true;
    // With neither a length nor chunking, the body runs until the connection closes; one byte over
    // the limit is already refused.
    QTest::addRow("64 KiB and one byte until the connection closes")
        << Delivery::Whole << head + "\r\n" + overLimit << ConnectionProblem << PreviousCopy << true;
    QTest::addRow("1 MiB until the connection closes")
        << Delivery::Whole << head + "\r\n" + versionFileOf(1024 * 1024) << ConnectionProblem << PreviousCopy << true;
    // Splitting the body into 4096-byte chunks does not lift the limit.
    QTest::addRow("chunked body over 64 KiB") << Delivery::Whole << TestHttpServer::chunkedResponse(overLimit, 4096)
                                              << ConnectionProblem << PreviousCopy << true;
    // A body of exactly the limit is stored and parsed, and its Version=1.80 gives an offer.
    QTest::addRow("64 KiB is taken") << Delivery::Whole << TestHttpServer::response("200 OK", limit) << offer("1.80")
                                     << limit << true;
    QTest::addRow("64 KiB in chunks is taken")
        << Delivery::Whole << TestHttpServer::chunkedResponse(limit, 1000) << offer("1.80") << limit << true;
    // Content-Encoding is not undone: the deflated bytes are stored as sent, and since they hold
    // no readable section the result is up to date.
    QTest::addRow("compressed body is kept as sent")
        << Delivery::Whole << TestHttpServer::response("200 OK", deflated, "Content-Encoding: deflate\r\n") << UpToDate
        << deflated << true;
}

void TestUpdateCheck::withstandsAHostileServer()
{
    QFETCH(Delivery, delivery);
    QFETCH(QByteArray, response);
    QFETCH(QString, message);
    QFETCH(QByteArray, stored);
    QFETCH(bool, beforeTheDeadline);

    switch (delivery) {
    case Delivery::Whole:
        m_server->answerWith(response);
        break;
    case Delivery::KeptOpen:
        m_server->answerWith(response, false);
        break;
    case Delivery::Drip:
        // Sends the response one byte at a time with 300 ms between bytes.
        m_server->dripWith(response, 300ms);
        break;
    case Delivery::Endless:
        m_server->answerEndlessly();
        break;
    }
    if (message.startsWith(QStringLiteral("New version")))
        m_dialogs->answerMessage(mrNo);

    constexpr auto deadline = 2s;
    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), deadline);
    QElapsedTimer clock;
    clock.start();
    // The clock covers only run, so the time measured is the check's own.
    QVERIFY(check.run(nullptr));
    const std::chrono::milliseconds took(clock.elapsed());

    // Rows refused on sight must finish inside the 2 s deadline. The dripping row is held only to
    // 20 s, which still shows that the deadline, not the server, ended it.
    QVERIFY2(took < (beforeTheDeadline ? deadline : 20s), qPrintable(QString::number(took.count())));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().text, message);
    QCOMPARE(readFile(UpdateCheck::localCopyPath()), stored);
    // Only version_info.ini may remain in the folder, hidden files included, so no partial or
    // temporary download file is left behind.
    QCOMPARE(QDir(QFileInfo(UpdateCheck::localCopyPath()).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("version_info.ini")});
}

void TestUpdateCheck::failsWithoutAServer_data()
{
    QTest::addColumn<bool>("portClosed");

    QTest::addRow("closed port") << true;
    QTest::addRow("server never answers") << false;
}

void TestUpdateCheck::failsWithoutAServer()
{
    QFETCH(bool, portClosed);

    // The folder is created when missing; a failed download stores no copy, not even an empty one.
    const QString folder = QFileInfo(UpdateCheck::localCopyPath()).path();
    // Also confirms that init created the folder, since removeRecursively fails on an absent one.
    QVERIFY(QDir(folder).removeRecursively());
    // The URL is taken before the server may be reset, because the closed-port row destroys the
    // server and its address with it.
    const QUrl address = m_server->url();
    m_server->neverAnswer();
    if (portClosed)
        m_server.reset();
    // A 1 s deadline keeps the silent-server row short.
    UpdateCheck check(std::make_unique<UpdateDownload>(), address, 1s);
    QVERIFY(check.run(nullptr));

    if (!portClosed)
        QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().text, ConnectionProblem);
    QCOMPARE(m_dialogs->messages.constFirst().type, int(TMsgDlgType::mtError));
    QVERIFY(QFileInfo(folder).isDir());
    // The check recreates the folder but leaves it empty, with no zero-byte copy in it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestUpdateCheck::reportsAFileThatCannotBeCreated()
{
    // A folder in the file's place cannot be opened for writing.
    const QString path = UpdateCheck::localCopyPath();
    QFile::remove(path);
    // Puts a directory at the copy's own path, so the file cannot be opened for writing.
    QVERIFY(QDir().mkpath(path));
    m_server->answerWith(TestHttpServer::response("200 OK", "[QZT]\r\nVersion=2\r\n"));

    UpdateCheck check(std::make_unique<UpdateDownload>(), m_server->url(), 5s);
    // run returns false here, and the empty request list shows the copy is opened before any
    // request is sent.
    QVERIFY(!check.run(nullptr));

    QVERIFY(m_server->requests.isEmpty());
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageRequest &report = m_dialogs->messages.constFirst();
    QVERIFY(report.errorReport);
    const QString prefix = QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path));
    // size() > prefix.size() + 1 requires at least one character of reason after the native,
    // quoted path, and the next check requires the text to end with a period.
    QVERIFY2(report.text.startsWith(prefix) && report.text.size() > prefix.size() + 1, qPrintable(report.text));
    QVERIFY(report.text.endsWith(u'.'));
}

MORVANE_TEST_MAIN(TestUpdateCheck)

// The program loads its download from the module the build puts beside it; a
// missing module is a connection problem, not a crash.
void TestUpdateCheck::checksThroughTheNetworkModuleBesideTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");

    // PROGRAM_FOLDER comes from the build: the folder where the network module sits beside the
    // program.
    QTest::addRow("beside the program") << QStringLiteral(PROGRAM_FOLDER)
                                        << QStringLiteral("Your version of Morvane is up to date");
    // A folder that does not exist, so no module can be loaded from it.
    QTest::addRow("missing") << QDir::tempPath() + QStringLiteral("/no-such-folder") << ConnectionProblem;
}

void TestUpdateCheck::checksThroughTheNetworkModuleBesideTheProgram()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    m_server->answerWith(TestHttpServer::response("200 OK", "[QZT]\r\nVersion=1.0\r\n"));

    // Declares the load warning expected; QTest then also fails the row if that warning is never
    // logged.
    if (message == ConnectionProblem)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load its network module")));
    // LoadUpdateTransfer supplies the transfer object in place of a directly built UpdateDownload.
    // With a missing module the check still runs and shows a connection problem.
    UpdateCheck check(LoadUpdateTransfer(folder), m_server->url(), 5s);
    QVERIFY(check.run(nullptr));

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.constFirst().text, message);
}

#include "TestUpdateCheck.moc"
