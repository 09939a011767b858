#include "services/transfer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace varenso {
namespace {

struct Watch {
    const Progress& progress;
    const std::function<void(qint64)>& onBytesSent;
    bool finishesUploads;
};

int onProgress(void* data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
    const auto& watch = *static_cast<Watch*>(data);
    if (sent > 0 && watch.onBytesSent)
        watch.onBytesSent(sent);
    // A size that libcurl does not know leaves every cancel as it was.
    const bool uploaded = watch.finishesUploads && total > 0 && sent >= total;
    return watch.progress.isCancelled() && !uploaded ? 1 : 0;
}

int onSocketOpened(void* sockets, curl_socket_t socket, curlsocktype) {
    static_cast<std::set<curl_socket_t>*>(sockets)->insert(socket);
    return CURL_SOCKOPT_OK;
}

int onCloseSocket(void* sockets, curl_socket_t socket) {
    static_cast<std::set<curl_socket_t>*>(sockets)->erase(socket);
    return ::close(socket);
}

CURL* newHandle() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* handle = curl_easy_init();
    if (!handle)
        throw std::bad_alloc{};
    return handle;
}

} // namespace

Transfer::Transfer(std::chrono::seconds patience) : handle_{newHandle()} {
    const long seconds = patience.count();
    set(CURLOPT_CONNECTTIMEOUT, seconds);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    set(CURLOPT_LOW_SPEED_TIME, seconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_NOSIGNAL, 1L); // it runs on worker threads
    set(CURLOPT_PROXY, "");    // the environment's proxy is meant for the web
    set(CURLOPT_ERRORBUFFER, +reason_);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_SOCKOPTFUNCTION, &onSocketOpened);
    set(CURLOPT_SOCKOPTDATA, &sockets_);
    set(CURLOPT_CLOSESOCKETFUNCTION, &onCloseSocket);
    set(CURLOPT_CLOSESOCKETDATA, &sockets_);
}

Transfer::~Transfer() {
    // libcurl says QUIT and would wait for the answer, even of a server that we have just given up on.
    for (curl_socket_t socket : sockets_)
        ::shutdown(socket, SHUT_RD);
    curl_easy_cleanup(handle_);
}

void Transfer::trustOnly(const QString& pemFile) {
    set(CURLOPT_CAINFO, pemFile);
    // libcurl also reads the system's folder of authorities unless told not to. Its cache of authorities
    // is kept for the file named, and is this handle's own.
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

CURLcode Transfer::run(const Progress& progress, const std::function<void(qint64)>& onBytesSent) {
    if (progress.isCancelled())
        throw Cancelled{};
    Watch watch{progress, onBytesSent, finishesUploads_};
    set(CURLOPT_XFERINFODATA, &watch);
    set(CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(handle_);
    set(CURLOPT_NOPROGRESS, 1L);
    if (result == CURLE_ABORTED_BY_CALLBACK)
        throw Cancelled{};
    return result;
}

long Transfer::lastReply() const {
    long reply = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &reply);
    return reply;
}

qint64 Transfer::bytesSent() const {
    curl_off_t bytes = 0;
    curl_easy_getinfo(handle_, CURLINFO_SIZE_UPLOAD_T, &bytes);
    return bytes;
}

} // namespace varenso
