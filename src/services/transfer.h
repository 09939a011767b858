#pragma once

#include "base/progress.h"

#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <set>

namespace varenso {

/// A libcurl handle, as the mailer and the FTP client use it. It keeps its connection from run to run.
class Transfer {
public:
    /// `patience` is how long the server may stay silent.
    explicit Transfer(std::chrono::seconds patience);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle_, option, value);
    }
    void set(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }
    void set(CURLoption option, const QUrl& url) { set(option, url.toString(QUrl::FullyEncoded)); }
    /// Verifies the server against the certificates of this PEM file alone, and not the system's
    /// authorities as well.
    void trustOnly(const QString& pemFile);

    /// Once the whole upload has gone, the user's cancel no longer breaks the transfer off, and the server's
    /// answer decides: a mail whose end has gone may be delivered whatever we do, so it is not told as
    /// unsent.
    void finishUploads() { finishesUploads_ = true; }

    /// Blocks until the transfer ends. Throws `Cancelled` within seconds of the user's cancelling.
    CURLcode run(const Progress& progress, const std::function<void(qint64)>& onBytesSent = {});

    /// The number of the server's last reply.
    long lastReply() const;
    /// Of the content, in the last run.
    qint64 bytesSent() const;
    /// libcurl's own words for the last failure.
    QString reason() const { return QString::fromUtf8(reason_); }
    CURL* handle() const { return handle_; }

private:
    CURL* handle_;
    std::set<curl_socket_t> sockets_;
    bool finishesUploads_ = false;
    char reason_[CURL_ERROR_SIZE] = {};
};

} // namespace varenso
