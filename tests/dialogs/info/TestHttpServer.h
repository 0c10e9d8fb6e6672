#pragma once
// A tiny HTTP server on 127.0.0.1 for the update check's tests: it answers every
// request with one canned response (sent whole, or dripped a byte at a time),
// or with a chunked body that does not end until the client leaves, or never
// answers at all.

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <chrono>

class QTcpSocket;

class TestHttpServer : public QObject {
    Q_OBJECT
public:
    TestHttpServer();

    // A complete response: status line, Content-Length, Connection: close, extra headers, body.
    static QByteArray response(const QByteArray &statusLine, const QByteArray &body,
                               const QByteArray &extraHeaders = QByteArray());
    // A success response whose body is sent in chunks of chunkSize bytes.
    static QByteArray chunkedResponse(const QByteArray &body, qsizetype chunkSize);

    // Sends response whole, then closes the connection or keeps it open without a word.
    void answerWith(const QByteArray &response, bool close = true);
    // Sends response one byte at a time, one every interval.
    void dripWith(const QByteArray &response, std::chrono::milliseconds interval);
    // A success answer whose chunked body goes on until the client closes the
    // connection (or, for safety, until EndlessCap bytes are sent).
    void answerEndlessly()
    {
        m_response.clear();
        m_endless = true;
    }
    void neverAnswer()
    {
        m_response.clear();
        m_endless = false;
    }
    QUrl url(const QString &path = QStringLiteral("/version_info.ini")) const;

    static constexpr qint64 EndlessCap = 256 * 1024 * 1024;

    QList<QByteArray> requests; // each request's head, as received

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_response;
    std::chrono::milliseconds m_dripInterval{};
    bool m_close = true;
    bool m_endless = false;
};
