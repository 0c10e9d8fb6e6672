#pragma once
// The update check's HTTP client: one HTTP/1.1 GET with fixed headers, cookies
// kept for the client's lifetime, no proxy, redirections not followed.
// Qt Core and Network only.

#include "dialogs/info/UpdateTransfer.h"

#include <QNetworkAccessManager>

class UpdateDownload : public UpdateTransfer {
public:
    UpdateDownload();

    // Waits in a local event loop that holds back user input, so the caller's
    // windows take none until the download has ended.
    bool fetchInto(const QUrl &address, QIODevice &target, std::chrono::milliseconds timeout) override;

private:
    QNetworkAccessManager m_manager;
};
