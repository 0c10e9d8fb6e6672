#include "dialogs/info/UpdateCheck.h"

#include "MakerSettings.h"
#include "common/uCommon.h"
#include "dialogs/info/uVersionInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Shows the wait cursor while the window takes no input.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

UpdateCheck::UpdateCheck(std::unique_ptr<UpdateTransfer> transfer)
    : UpdateCheck(std::move(transfer), QUrl(QString::fromUtf8(Maker::UpdateInfoAddress)), DefaultTimeout)
{
}

UpdateCheck::UpdateCheck(std::unique_ptr<UpdateTransfer> transfer, const QUrl &address, std::chrono::milliseconds timeout)
    : m_transfer(std::move(transfer)), m_address(address), m_timeout(timeout)
{
}

QString UpdateCheck::localCopyPath()
{
    return GetSpecialFolderPath(CSIDL_LOCAL_APPDATA) + QStringLiteral("/Morvane/version_info.ini");
}

bool UpdateCheck::run()
{
    const QString path = localCopyPath();
    QDir().mkpath(QFileInfo(path).path()); // a failure shows when the file is created

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowErrorReport(QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }

    bool downloaded = false;
    {
        WaitCursor waitCursor;
        // The body passes through the file's buffer: a full disk shows only when it is flushed.
        downloaded = m_transfer && m_transfer->fetchInto(m_address, file, m_timeout) && file.flush();
    }
    file.close();

    if (!downloaded)
        ShowCenteredMessage(QStringLiteral("Internet connection problem"), TMsgDlgType::mtError, mbOK);
    else
        RunReportingErrors([this] { compareWithOwnVersion(); });
    return true;
}

void UpdateCheck::compareWithOwnVersion()
{
    const QString published =
        ReadIniString(readWhole(localCopyPath()), QStringLiteral("QZT"), QStringLiteral("Version"), QStringLiteral("1"));
    if (!IsNewerVersion(published, QString::fromUtf8(Maker::ProgramVersion))) {
        ShowCenteredMessage(QStringLiteral("Your version of Morvane is up to date"), TMsgDlgType::mtInformation, mbOK);
        return;
    }
    const QString offer = QStringLiteral("New version available: ") + published
                          + QStringLiteral("\r\nDo you want to visit the website to download it?");
    if (ShowCenteredMessage(offer, TMsgDlgType::mtInformation, mbYes | mbNo) == mrYes)
        ShellOpen(QString::fromUtf8(Maker::WebsiteAddress));
}
