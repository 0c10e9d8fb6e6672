#include "common/update/UpdateDownload.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

UpdateDownload::UpdateDownload()
{
    // Cookies need nothing: the manager's own cookie jar accepts them for its lifetime.
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

std::optional<QByteArray> UpdateDownload::fetch(const QUrl &address, std::chrono::milliseconds deadline)
{
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // The body is taken as sent: Qt would otherwise unpack a compressed one,
    // whose unpacked size the server does not have to announce.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QByteArray body;
    bool refused = false; // too large, or not done by the deadline
    const std::unique_ptr<QNetworkReply> reply(m_manager.get(request));
    QNetworkReply *const answer = reply.get();
    const auto refuse = [&] {
        refused = true;
        answer->abort();
    };
    // One byte beyond the limit is enough to know that a body is too large.
    answer->setReadBufferSize(SizeLimit + 1);
    const auto take = [&] {
        body += answer->read(SizeLimit + 1 - body.size());
        if (body.size() > SizeLimit)
            refuse();
    };
    QObject::connect(answer, &QNetworkReply::readyRead, answer, take);
    QObject::connect(answer, &QNetworkReply::metaDataChanged, answer, [&] {
        bool known = false;
        const qint64 length = answer->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > SizeLimit)
            refuse();
    });

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, answer, refuse);
    timer.start(deadline);

    QEventLoop loop;
    QObject::connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!answer->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!refused)
        take();

    const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (refused || answer->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return std::nullopt;
    return body;
}
