#pragma once
// The update check's HTTP client: one HTTP/1.1 GET with fixed headers, cookies
// kept for the client's lifetime, no proxy, redirections not followed. The body
// is taken as it arrives, never more than the size limit, within the deadline.
// Qt Core and Network only.

#include "common/update/UpdateTransfer.h"

#include <QNetworkAccessManager>

class UpdateDownload : public UpdateTransfer {
public:
    UpdateDownload();

    // Waits in a local event loop that holds back user input, so the caller's
    // windows take none until the download has ended, at the latest at the deadline.
    std::optional<QByteArray> fetch(const QUrl &address, std::chrono::milliseconds deadline) override;

private:
    QNetworkAccessManager m_manager;
};
