/*
 * Serves canned HTTP answers on the loopback address for tests. The constructor starts listening,
 * and each accepted socket goes to serve, which buffers incoming bytes until the blank line that
 * ends a request head, records that head in requests and calls answer. answer picks its mode from
 * the state left by answerWith, dripWith, answerEndlessly or neverAnswer at the moment a head
 * completes, so a mode must be set before the request arrives. response and chunkedResponse only
 * build byte strings to pass to those setters.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

TestHttpServer::TestHttpServer()
{
    // No port is given, so the system picks a free one; url reads it back through serverPort.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several queued clients, so the loop drains them
        // all.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QByteArray TestHttpServer::response(const QByteArray &statusLine, const QByteArray &body,
                                    const QByteArray &extraHeaders)
{
    // Only the blank line's CRLF follows extraHeaders, so each extra header must carry its own
    // trailing CRLF, e.g. "X-A: 1\r\n".
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

QByteArray TestHttpServer::chunkedResponse(const QByteArray &body, qsizetype chunkSize)
{
    QByteArray response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // A 10-byte body with chunkSize 4 gives chunks of 4, 4 and 2 bytes, each led by its size in
    // hex; an empty body gives only the closing chunk.
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        response += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return response + "0\r\n\r\n";
}

void TestHttpServer::answerWith(const QByteArray &response, bool close)
{
    m_response = response;
    // An empty interval sends answer down the whole-response path.
    m_dripInterval = {};
    m_close = close;
    m_endless = false;
}

void TestHttpServer::dripWith(const QByteArray &response, std::chrono::milliseconds interval)
{
    m_response = response;
    m_dripInterval = interval;
    m_close = true;
    m_endless = false;
}

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void TestHttpServer::serve(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer is shared by pointer so each readyRead call on this connection adds to the same
    // head; clearing it lets a kept-open connection send another request.
    auto head = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, head] {
        head->append(socket->readAll());
        if (!head->contains("\r\n\r\n"))
            return;
        requests.append(*head);
        head->clear();
        answer(socket);
    });
}

void TestHttpServer::answer(QTcpSocket *socket)
{
    if (m_endless) {
        // No Content-Length and no Connection: close, so the body ends only when the connection
        // does.
        socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Another chunk each time the last ones have gone out, until the client leaves.
        const QByteArray chunk = "4000\r\n" + QByteArray(0x4000, ';') + "\r\n";
        auto sent = std::make_shared<qint64>(0);
        const auto more = [socket, chunk, sent] {
            // Writing only once the buffer has drained keeps at most one chunk queued; each
            // bytesWritten calls this again.
            if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0)
                return;
            if (*sent >= EndlessCap) {
                socket->disconnectFromHost();
                return;
            }
            *sent += socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // If the header is still queued this returns at once, and the bytesWritten that follows
        // sends the first chunk.
        more();
        return;
    }
    // The neverAnswer case, and answerWith given an empty response.
    if (m_response.isEmpty())
        return; // keeps the connection open without a word
    if (m_dripInterval.count() == 0) {
        socket->write(m_response);
        if (m_close)
            socket->disconnectFromHost();
        return;
    }
    // Parented to the socket, so the timer goes when the socket is deleted.
    auto *drip = new QTimer(socket);
    auto left = std::make_shared<QByteArray>(m_response);
    connect(drip, &QTimer::timeout, socket, [socket, drip, left] {
        if (socket->state() == QAbstractSocket::ConnectedState) {
            // One byte per tick: a 100-byte response at 10 ms takes about a second.
            socket->write(left->first(1));
            left->remove(0, 1);
        }
        // Stops and hangs up once every byte is out or the client has already left.
        if (left->isEmpty() || socket->state() != QAbstractSocket::ConnectedState) {
            drip->stop();
            socket->disconnectFromHost();
        }
    });
    drip->start(m_dripInterval);
}
