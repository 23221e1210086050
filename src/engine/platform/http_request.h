#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One part of a multipart form: a text field, or a file when it has a file name.
struct HttpFormPart {
    std::string name;
    std::string data;
    std::string fileName{};
    std::string contentType{};
};

// An HTTP request in flight. It never blocks and needs no thread: each call of IsDone moves it on, so a routine
// writes `while (!request.IsDone()) co_await NextFrame();`. Destroying it cancels it.
class HttpRequest {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIME_LIMIT{15000};

    static HttpRequest Get(const std::string& url, std::chrono::milliseconds timeLimit = DEFAULT_TIME_LIMIT);
    static HttpRequest PostForm(const std::string& url, const std::vector<HttpFormPart>& parts,
                                std::chrono::milliseconds timeLimit = DEFAULT_TIME_LIMIT);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone();

    // Done, and answered with a 2xx status within the time limit.
    bool Succeeded() const;
    // Zero when no answer came.
    int Status() const;
    const std::string& Body() const;
    // Why a finished request did not succeed; empty when it did.
    const std::string& Error() const;

private:
    struct Transfer;

    HttpRequest(const std::string& url, std::chrono::milliseconds timeLimit);

    std::unique_ptr<Transfer> _transfer;
};

} // namespace Engine
