/*
 * Sends one GET per call through the member manager, blocks in a local event loop until the reply
 * finishes, and accepts only an error-free 2xx answer, whose whole body goes to the target in one
 * write.
 */
#include "dialogs/info/UpdateDownload.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

UpdateDownload::UpdateDownload()
{
    // Cookies need nothing: the manager's own cookie jar accepts them for its lifetime.
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

bool UpdateDownload::fetchInto(const QUrl &address, QIODevice &target, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // With manual redirects a 3xx answer comes back as it is and fails the status check below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Covers connecting as well as receiving: the wait ends when nothing moves for this long.
    request.setTransferTimeout(static_cast<int>(timeout.count()));

    const std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Without an HTTP status the attribute is invalid and toInt gives 0, so the range check fails.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return false;
    const QByteArray body = reply->readAll();
    return target.write(body) == body.size();
}
