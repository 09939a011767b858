#pragma once

#include "services/mail.h"

#include <curl/curl.h>

namespace varenso {

/// A mail in the form that libcurl sends: envelope, headers and MIME parts.
class MailMessage {
public:
    /// Throws the `MailFault` of an address or header text that may not be sent.
    MailMessage(const Mail& mail, const QString& sender);

    /// Makes it the next thing that `transfer` sends. It must live until that run has ended.
    void loadInto(Transfer& transfer);

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    void addHeader(const QString& name, const QString& value);

    const Mail& mail_;
    QString sender_;
    List recipients_{nullptr, curl_slist_free_all};
    List headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> parts_{nullptr, curl_mime_free};
};

} // namespace varenso
