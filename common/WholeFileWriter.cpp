#include "common/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#ifdef _WIN32
#include <io.h>
#else
#include <csignal>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How long a reader of a FIFO or device may take no data before the write gives up.
constexpr int StalledReaderMilliseconds = 2000;

// A device, FIFO or socket: something that exists but is neither a file nor a folder.
bool isDeviceOrPipe(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(CannotCreateFileMessage(path, reason).toStdString());
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef _WIN32
// Windows has no FIFOs in the file system and no SIGPIPE; a device opens and
// is written as a file is.
int OpenWithoutWaiting(const QString &path)
{
    const int descriptor = ::_wopen(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                    _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0)
        fail(path, SystemReason(errno));
    return descriptor;
}

// Every byte to the descriptor, with the system's reason when a write fails
// (QFileDevice::write reports a short write as "Unknown error").
void WriteAll(int descriptor, const QByteArray &bytes, const QString &path)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const unsigned chunk = unsigned(std::min<qsizetype>(left, 1 << 30));
        const int written = ::_write(descriptor, at, chunk);
        if (written <= 0)
            fail(path, written < 0 ? SystemReason(errno) : QStringLiteral("Nothing could be written."));
        at += written;
        left -= written;
    }
}
#else
// Opened without waiting: a plain open of a FIFO waits until some program
// opens it for reading, and would hold the window that long.
int OpenWithoutWaiting(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0)
        return descriptor;
    const int error = errno;
    struct stat status {};
    if (error == ENXIO && ::stat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode))
        fail(path, QStringLiteral("It is a pipe that no program is reading from."));
    if (error == ENXIO)
        fail(path, QStringLiteral("It is not a regular file, and it cannot be written to."));
    fail(path, SystemReason(error));
}

// SIGPIPE held back while writing: a reader that goes away fails the write
// (EPIPE) instead of ending the program. One raised meanwhile is taken.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~PipeSignalHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// Every byte to the descriptor, with the system's reason when a write fails.
// Written here rather than through QFileDevice::write: that one reports a
// short write (a full disk, a file-size limit) as "Unknown error".
void WriteAll(int descriptor, const QByteArray &bytes, const QString &path)
{
    const PipeSignalHeld held;
    const char *at = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(descriptor, at, left);
        if (written > 0) {
            at += written;
            left -= std::size_t(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A FIFO or device opened without waiting: wait a little for its reader.
            pollfd ready{descriptor, POLLOUT, 0};
            if (::poll(&ready, 1, StalledReaderMilliseconds) == 0)
                fail(path, QStringLiteral("The program reading from it stopped taking data."));
            continue;
        }
        fail(path, written < 0 ? SystemReason(errno) : QStringLiteral("Nothing could be written."));
    }
}

#endif

} // namespace

QString CannotCreateFileMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

WholeFileWriter::WholeFileWriter(const QString &path) : m_path(path)
{
    if (isDeviceOrPipe(path)) {
        auto device = std::make_unique<QFile>();
        if (!device->open(OpenWithoutWaiting(path), QIODevice::WriteOnly | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle))
            fail(path, device->errorString());
        m_file = std::move(device);
        return;
    }
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        fail(path, m_file->errorString());
}

// A QSaveFile that is not committed removes its temporary file.
WholeFileWriter::~WholeFileWriter() = default;

void WholeFileWriter::write(const QByteArray &bytes)
{
    // Straight to the file's handle: nothing waits in the device's buffer.
    WriteAll(m_file->handle(), bytes, m_path);
}

void WholeFileWriter::commit()
{
    auto *saveFile = qobject_cast<QSaveFile *>(m_file.get());
    if (saveFile && !saveFile->commit())
        fail(m_path, saveFile->errorString());
}

void WriteToDescriptor(int descriptor, const QByteArray &bytes, const QString &path)
{
    WriteAll(descriptor, bytes, path);
}

void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    WholeFileWriter(path).commit(bytes);
}
