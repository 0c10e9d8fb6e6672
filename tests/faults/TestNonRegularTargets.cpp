// Writing onto what is not a regular file: a FIFO that no program reads is
// refused at once instead of holding the program until one does; one with a
// reader is written into and stays a FIFO; a reader that stops taking data
// fails the write; devices take the bytes or give the system's reason.

#include "TestMain.h"
#include "ThrownMessage.h"
#include "common/WholeFileWriter.h"

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// More than a pipe holds, so that the writer waits for its reader on the way.
const QByteArray Megabyte(1 << 20, 'm');

QString Refusal(const QString &path, const QString &reason)
{
    return CannotCreateFileMessage(path, reason);
}

bool IsFifo(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The read end of the FIFO, opened without waiting for a writer.
int OpenReadEnd(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

class TestNonRegularTargets : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_fifo;

private slots:
    void init()
    {
        m_fifo = m_dir.filePath(QStringLiteral("result.txt"));
        QFile::remove(m_fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    }

    void fifoWithoutReaderIsRefused()
    {
        QCOMPARE(ThrownMessage([&] { WriteWholeFile(m_fifo, "X=2.00\r\n"); }),
                 Refusal(m_fifo, QStringLiteral("It is a pipe that no program is reading from.")));
        QVERIFY(IsFifo(m_fifo));
    }

    void fifoWithReaderIsWrittenInto()
    {
        const int readEnd = OpenReadEnd(m_fifo);
        QVERIFY(readEnd >= 0);
        QByteArray received;
        std::atomic<bool> written = false;
        std::thread reader([&] {
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
                if (got > 0)
                    received.append(buffer, got);
                else if (written)
                    break; // the pipe is empty and the writer gone
                else
                    std::this_thread::yield(); // nothing yet, or no writer yet
            }
        });
        const QString error = ThrownMessage([&] { WriteWholeFile(m_fifo, Megabyte); });
        written = true;
        reader.join();
        ::close(readEnd);
        QCOMPARE(error, QString());
        QVERIFY(received == Megabyte);
        QVERIFY(IsFifo(m_fifo));
    }

    void readerThatStopsTakingDataFailsTheWrite()
    {
        const int readEnd = OpenReadEnd(m_fifo);
        QVERIFY(readEnd >= 0);
        const QString error = ThrownMessage([&] { WriteWholeFile(m_fifo, Megabyte); });
        ::close(readEnd);
        QCOMPARE(error, Refusal(m_fifo, QStringLiteral("The program reading from it stopped taking data.")));
    }

    void readerThatGoesAwayFailsTheWrite()
    {
        const int readEnd = OpenReadEnd(m_fifo);
        QVERIFY(readEnd >= 0);
        WholeFileWriter writer(m_fifo);
        ::close(readEnd);
        // A broken pipe, not SIGPIPE: the test program is still here to see it.
        QCOMPARE(ThrownMessage([&] { writer.commit(Megabyte); }), Refusal(m_fifo, QStringLiteral("Broken pipe")));
    }

    void devices_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason"); // empty: written
        QTest::addRow("null device") << "/dev/null"
                                     << "";
        QTest::addRow("full disk") << "/dev/full"
                                   << "No space left on device";
    }
    void devices()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        if (!QFileInfo::exists(path))
            QSKIP("the device is missing here");
        QCOMPARE(ThrownMessage([&] { WriteWholeFile(path, Megabyte); }),
                 reason.isEmpty() ? QString() : Refusal(path, reason));
        QVERIFY(!QFileInfo(path).isFile());
    }
};

MORVANE_CORE_TEST_MAIN(TestNonRegularTargets)
#include "TestNonRegularTargets.moc"
