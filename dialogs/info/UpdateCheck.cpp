#include "dialogs/info/UpdateCheck.h"
#include "common/uKnownFolders.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"

#include "MakerSettings.h"
#include "common/WholeFileWriter.h"
#include "common/update/uVersionInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <exception>
#include <optional>

namespace {

// Shows the wait cursor while the window takes no input.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

UpdateCheck::UpdateCheck(std::unique_ptr<UpdateTransfer> transfer)
    : UpdateCheck(std::move(transfer), QUrl(QString::fromUtf8(Maker::UpdateInfoAddress)), DefaultDeadline)
{
}

UpdateCheck::UpdateCheck(std::unique_ptr<UpdateTransfer> transfer, const QUrl &address,
                         std::chrono::milliseconds deadline)
    : m_transfer(std::move(transfer)), m_address(address), m_deadline(deadline)
{
}

QString UpdateCheck::localCopyPath()
{
    return GetSpecialFolderPath(CSIDL_LOCAL_APPDATA) + QStringLiteral("/Morvane/version_info.ini");
}

bool UpdateCheck::run(QWidget *parent)
{
    const QString path = localCopyPath();
    QDir().mkpath(QFileInfo(path).path()); // a failure shows when the file is created

    // Opened before anything is fetched, so that a copy that cannot be written
    // ends the check at once; the earlier copy stays until a download succeeds.
    std::optional<WholeFileWriter> copy;
    if (!RunReportingErrors(parent, [&] { copy.emplace(path); }))
        return false;

    std::optional<QByteArray> content;
    {
        WaitCursor waitCursor;
        if (m_transfer)
            content = m_transfer->fetch(m_address, m_deadline);
    }
    // A download that cannot be stored (a full disk) has failed like any other.
    try {
        if (content)
            copy->commit(*content);
    } catch (const std::exception &) {
        content.reset();
    }
    copy.reset(); // without a commit, the earlier copy stays as it was

    if (!content)
        ShowCenteredMessage(parent, QStringLiteral("Internet connection problem"), TMsgDlgType::mtError, mbOK);
    else
        RunReportingErrors(parent, [&] { compareWithOwnVersion(parent, *content); });
    return true;
}

void UpdateCheck::compareWithOwnVersion(QWidget *parent, const QByteArray &content)
{
    const QString published =
        ReadIniString(content, QStringLiteral("QZT"), QStringLiteral("Version"), QStringLiteral("1"));
    if (!IsNewerVersion(published, QString::fromUtf8(Maker::ProgramVersion))) {
        ShowCenteredMessage(parent, QStringLiteral("Your version of Morvane is up to date"), TMsgDlgType::mtInformation,
                            mbOK);
        return;
    }
    const QString offer = QStringLiteral("New version available: ") + published +
                          QStringLiteral("\r\nDo you want to visit the website to download it?");
    if (ShowCenteredMessage(parent, offer, TMsgDlgType::mtInformation, mbYes | mbNo) == mrYes)
        ShellOpen(QString::fromUtf8(Maker::WebsiteAddress));
}
