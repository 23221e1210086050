/*
 * Turns an error into a chain of web requests, run by coroutines over later frames. Send drops
 * what may not or need not be reported and starts Co_Send, which posts the main message and uses
 * the id in the answer to post a reply beneath it; an id in the second answer starts the
 * screenshot upload. A step that fails ends the chain with a log line. The reported hashes and the
 * device attachments are static, so overlapping reports share them.
 */
#include "app/chat_logger.h"

#include "app/app.h"
#include "engine/platform/files.h"
#include "engine/platform/http_request.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "foundation/build_setting.h"

#include <cstdlib>

namespace Halvora::Core {

namespace {

using BuildTools::BuildSetting;
using Util::JsonNode;

constexpr std::string_view POST_MESSAGE = "/api/chat.postMessage";
constexpr std::string_view UPLOAD_FILE = "/api/files.upload";
constexpr float UPLOAD_DELAY_SECONDS = 2;

// Never an error, which would be reported in turn.
void Note(std::string_view line) {
    Log::Info("SEND_TO_SLACK] {}", line);
}

// Without a final slash. Empty when there is none that the token may be sent to.
std::string Host() {
    const char* variable = std::getenv(SlackLogger::HOST_VARIABLE);
    std::string host = variable ? variable : "";
    if (host.ends_with('/'))
        host.pop_back();
    if (!host.empty() && host.find("://") == std::string::npos)
        return "https://" + host;
    // Before an '@', such a beginning would be a user's name and not the host.
    const bool isLocal = (host.starts_with("http://127.0.0.1:") || host.starts_with("http://localhost:")) &&
                         host.find('@') == std::string::npos;
    // Plain http needs the colon of a port to pass. An address with another scheme becomes an
    // empty string, at which Send gives up.
    return isLocal || host.starts_with("https://") ? host : "";
}

JsonNode Attachment(const char* color, const char* title, std::string text) {
    JsonNode attachment = JsonNode::Object();
    attachment.Add("color", color);
    attachment.Add("title", title);
    attachment.Add("text", std::move(text));
    return attachment;
}

// The list becomes JSON text because it travels in a form field. The first attachments are copied,
// so the shared device list can serve later reports.
std::string AttachmentList(const std::vector<JsonNode>& first, JsonNode last) {
    JsonNode list = JsonNode::Array();
    for (const JsonNode& attachment : first)
        list.Add(attachment);
    list.Add(std::move(last));
    return list.ToStrictJson();
}

// Puts the common fields around the caller's own: the token in front, the icon and the name
// behind, and the file last. A CODE of "abc" gives the icon ":abc:".
HttpRequest Post(std::string_view path, std::vector<HttpFormPart> fields, std::optional<HttpFormPart> file = {}) {
    fields.insert(fields.begin(), {"token", BuildSetting::SLACK_TOKEN()});
    fields.push_back({"icon_emoji", ":" + BuildSetting::CODE() + ":"});
    fields.push_back({"username", Application::ProductName()});
    if (file)
        fields.push_back(std::move(*file));
    return HttpRequest::PostForm(Host() + std::string(path), fields);
}

// A body that is not JSON gives a default node, so callers look up a field without handling a
// parse failure.
JsonNode AnswerTo(const HttpRequest& request) {
    return JsonNode::Parse(request.Body()).value_or(JsonNode());
}

// The service refuses with a status of 200 and "ok": false.
bool WasAccepted(const HttpRequest& request) {
    return request.Succeeded() && !request.Body().empty() && AnswerTo(request)["ok"].AsBool(true);
}

// Logs how a message has fared. Empty when the report ends here.
std::string ThreadIdFrom(const HttpRequest& request, std::string_view message, std::string_view idName) {
    if (!WasAccepted(request)) {
        Note(fmt::format("Failed to send {} message.", message));
        return "";
    }
    Note(fmt::format("Send {} message.", message));
    // "ts" is the id that Slack gives a message; sent back as thread_ts, it places a reply under
    // that message.
    std::string threadId = AnswerTo(request)["ts"].Text();
    if (threadId.empty())
        Note(fmt::format("Failed to parse thread {}", idName));
    return threadId;
}

} // namespace

std::string SlackLogger::SlackChannelId() {
    return BuildSetting::SLACK();
}

const std::string& SlackLogger::SlackUserId() {
    return BuildSetting::DEVELOPER_ID();
}

// A second call does nothing unless SetIsInited(false) came in between. The list is assigned and
// not appended to, so a repeat leaves no attachment in it twice.
void SlackLogger::Init() {
    if (std::exchange(_isInited, true))
        return;
    _additionalDatas = {Attachment("5040ff", "Device Name", "- " + Application::DeviceName()),
                        Attachment("5040ff", "Device Model", "- " + Application::DeviceModel()),
                        Attachment("5040ff", "Operating System", "- " + Application::OperatingSystem())};
}

void SlackLogger::Send(std::string_view condition, std::string_view stackTrace) {
    if (!BuildSetting::IS_DEV())
        return;
    Init();
    // Tested before the hash is stored, so a trace that could not be sent is not marked as
    // reported.
    if (BuildSetting::SLACK_TOKEN().empty() || Host().empty())
        return;
    // The trace alone is hashed: two errors with different messages but the same trace make one
    // report. The texts are copied because the caller's views may be gone when the coroutine
    // resumes.
    if (_reportedHashes.insert(std::hash<std::string_view>()(stackTrace)).second)
        App::Coroutine(Co_Send(std::string(condition), std::string(stackTrace)));
}

Routine SlackLogger::Co_Send(std::string condition, std::string stackTrace) {
    Note("Begin.");
    const std::string text = fmt::format("`이슈 발생!`  Android  v{}  {}\n<@{}>", Application::Version(),
                                         Application::ProductName(), SlackUserId());
    HttpRequest message =
        Post(POST_MESSAGE, {{"channel", SlackChannelId()},
                            {"text", text},
                            {"attachments", AttachmentList({}, Attachment("ff5040", "Exception type", condition))}});
    // Waits a frame at a time, so the game keeps running while the request is under way.
    while (!message.IsDone())
        co_await NextFrame();
    const std::string messageId = ThreadIdFrom(message, "main", "ts");
    if (messageId.empty())
        co_return;

    HttpRequest reply =
        Post(POST_MESSAGE,
             {{"thread_ts", messageId},
              {"channel", SlackChannelId()},
              {"attachments", AttachmentList(_additionalDatas, Attachment("50ff40", "Callstack", stackTrace))}});
    while (!reply.IsDone())
        co_await NextFrame();
    if (const std::string replyId = ThreadIdFrom(reply, "thread", "ts2"); !replyId.empty())
        co_await Co_SendScreenshot(replyId);
}

// Reports that overlap share the file, so each uploads the bytes that it has kept instead of reading them back.
Routine SlackLogger::Co_SendScreenshot(std::string threadId) {
    co_await EndOfFrame();
    std::optional<Texture> picture;
    if (Renderer* renderer = Runtime::TryDraw())
        picture = renderer->CaptureFrame();
    co_await EndOfFrame();

    const std::filesystem::path file = Application::DataFolder() / "screen_shot.png";
    // Encoded before the picture is freed, so the waits below hold the PNG bytes alone. With no
    // renderer or no captured frame the string is empty, which counts as not written.
    const std::string png = picture ? picture->EncodeOpaquePng() : "";
    picture.reset();
    // WriteDurably returns an error code, so a false result means success here.
    const bool isWritten = !png.empty() && !Files::WriteDurably(file, png);
    co_await WaitForSeconds(UPLOAD_DELAY_SECONDS);
    if (std::error_code ignored; !isWritten || !std::filesystem::exists(file, ignored))
        co_return Note("Failed to make a Screenshop");

    HttpRequest upload = Post(UPLOAD_FILE, {{"thread_ts", threadId}, {"channels", SlackChannelId()}},
                              HttpFormPart{"file", png, "screenshot.png", "image/png"});
    while (!upload.IsDone())
        co_await NextFrame();
    if (!WasAccepted(upload))
        co_return Note("Failed to send screenshop message.");
    Note("Send screenshop message.");
    Note("End");
}

} // namespace Halvora::Core
