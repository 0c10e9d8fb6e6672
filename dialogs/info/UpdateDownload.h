#pragma once
// The update check's HTTP client: one HTTP/1.1 GET with fixed headers, cookies
// kept for the client's lifetime, no proxy, redirections not followed.
// Qt Core and Network only.

#include <QNetworkAccessManager>
#include <chrono>

class QIODevice;
class QUrl;

class UpdateDownload {
public:
    UpdateDownload();

    // Gets address and writes the body of a success answer (2xx) into target.
    // Returns false on any other answer (a redirection included), on a network
    // failure, when nothing moves for timeout, or when target refuses the bytes.
    // Waits in a local event loop that holds back user input, so the caller's
    // windows take none until the download has ended.
    bool fetchInto(const QUrl &address, QIODevice &target, std::chrono::milliseconds timeout);

private:
    QNetworkAccessManager m_manager;
};
