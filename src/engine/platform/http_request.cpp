/*
 * Runs one HTTP transfer on a curl multi handle of its own. The constructor sets up the easy
 * handle and adds it to the multi handle; PostForm then attaches the form, before anything is
 * sent. Each call of IsDone lets curl do what it can without waiting, and curl appends the answer
 * to the body as it arrives. The end of the transfer, or a failure of the multi handle, fixes the
 * status and the error that the getters return.
 */
#include "engine/platform/http_request.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine {
namespace {

constexpr long MAX_REDIRECTS = 5;

// curl takes any other count than the one it passed as a failure and aborts the transfer.
std::size_t AppendToBody(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

} // namespace

// Lives on the heap, so the address of the body that curl holds stays valid when the HttpRequest
// is moved.
struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_mime* form = nullptr;
    bool done = false;
    long status = 0;
    std::string body;
    std::string error;

    // The easy handle has to leave the multi handle before either is cleaned up, and the form goes
    // last because the easy handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_mime_free(form);
    }

    void Finish(CURLcode result) {
        done = true;
        // Read even after a failure: a transfer cut off midway can have the status 200 together
        // with a curl error.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            error = curl_easy_strerror(result);
        else if (status / 100 != 2)
            error = fmt::format("HTTP status {}", status);
    }
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::milliseconds timeLimit)
    : _transfer(std::make_unique<Transfer>()) {
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Zero would mean no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(timeLimit.count(), 1));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_transfer->body);
    curl_multi_add_handle(_transfer->multi, easy);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, std::chrono::milliseconds timeLimit) {
    return {url, timeLimit};
}

// With redirects off, a 302 answer to a form is final: 302 / 100 is 3, so the request ends with
// the error "HTTP status 302".
HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<HttpFormPart>& parts,
                                  std::chrono::milliseconds timeLimit) {
    HttpRequest request(url, timeLimit);
    Transfer& transfer = *request._transfer;
    transfer.form = curl_mime_init(transfer.easy);
    for (const HttpFormPart& part : parts) {
        curl_mimepart* field = curl_mime_addpart(transfer.form);
        curl_mime_name(field, part.name.c_str());
        // curl copies the bytes, so the parts need not outlive this call, and the explicit size
        // lets the data contain zero bytes.
        curl_mime_data(field, part.data.data(), part.data.size());
        if (!part.fileName.empty())
            curl_mime_filename(field, part.fileName.c_str());
        if (!part.contentType.empty())
            curl_mime_type(field, part.contentType.c_str());
    }
    curl_easy_setopt(transfer.easy, CURLOPT_MIMEPOST, transfer.form);
    // A form may hold a secret, which must not be handed on to whatever address the answer names.
    curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 0L);
    return request;
}

bool HttpRequest::IsDone() {
    // A finished transfer is not driven again, so its result stays as it is however often this is
    // called.
    if (_transfer->done)
        return true;
    int remaining = 0;
    if (curl_multi_perform(_transfer->multi, &remaining) != CURLM_OK)
        _transfer->Finish(CURLE_FAILED_INIT);
    else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &remaining))
        _transfer->Finish(message->data.result);
    return _transfer->done;
}

bool HttpRequest::Succeeded() const {
    return _transfer->done && _transfer->error.empty();
}
int HttpRequest::Status() const {
    return static_cast<int>(_transfer->status);
}
const std::string& HttpRequest::Body() const {
    return _transfer->body;
}
const std::string& HttpRequest::Error() const {
    return _transfer->error;
}

} // namespace Engine
