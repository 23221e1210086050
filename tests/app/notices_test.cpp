#include "app/chat_logger.h"
#include "app/update_notice/update_notify_helper.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "foundation/build_setting.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Halvora::Core {
namespace {

using testing::HasSubstr;

void Fail(std::string_view thing) {
    Log::Error("the {} is stuck", thing);
}

class ErrorReporter : public testing::Test {
protected:
    // Logs the same error twice, each time from the same calls, and runs until the reporter writes that line.
    void Report(const std::string& answer, const std::string& lastLine) {
        Report(answer, lastLine, 1, [] {
            // A count that the optimiser cannot see, so that the loop is not unrolled into two calls.
            for (volatile int i = 0; i < 2; i = i + 1)
                Fail("gate");
        });
    }

    void Report(const std::string& answer, const std::string& lastLine, int reports, void (*makeErrors)()) {
        _server.Post("/api/.*", [this, answer](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(_mutex);
            _posts.push_back(request);
            response.set_content(answer, "application/json");
        });
        setenv(SlackLogger::HOST_VARIABLE, _server.Start().c_str(), 1);
        setenv(BuildTools::BuildSetting::CHAT_TOKEN_VARIABLE, "made-up", 1);
        Testing::TestEngine engine({.application = {.productName = "Tavrel", .development = true}});
        Testing::Spawn(R"({"components": {"App": {}}})");
        const Testing::LogCapture log;
        makeErrors();
        EXPECT_TRUE(engine.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return std::ranges::count(log.infos, "SEND_TO_SLACK] " + lastLine) >= reports;
            },
            200));
    }

    std::vector<httplib::Request> Posts() {
        const std::lock_guard lock(_mutex);
        return _posts;
    }

private:
    std::mutex _mutex;
    std::vector<httplib::Request> _posts;
    Testing::LoopbackServer _server;
};

TEST_F(ErrorReporter, AnErrorArrivesOnceAsMessageReplyAndScreenshot) {
    Report(R"({"ok": true, "ts": "17.500"})", "End");
    const std::vector<httplib::Request> posts = Posts();
    ASSERT_EQ(posts.size(), 3U);
    EXPECT_EQ(posts[0].get_file_value("token").content, "made-up");
    EXPECT_THAT(posts[0].get_file_value("attachments").content, HasSubstr("the gate is stuck"));
    EXPECT_EQ(posts[1].get_file_value("thread_ts").content, "17.500");
    EXPECT_THAT(posts[1].get_file_value("attachments").content, HasSubstr("notices_test.cpp"));
    EXPECT_EQ(posts[2].path, "/api/files.upload");
    EXPECT_THAT(posts[2].get_file_value("file").content, testing::StartsWith("\x89PNG"));
}

TEST_F(ErrorReporter, TwoCallersOfOneLogLineAreReportedSideBySide) {
    Report(R"({"ok": true, "ts": "17.500"})", "End", 2, [] {
        Fail("gate");
        Fail("door");
    });
    EXPECT_EQ(Posts().size(), 6U);
}

TEST_F(ErrorReporter, ARefusalEndsTheReport) {
    Report(R"({"ok": false})", "Failed to send main message.");
    EXPECT_EQ(Posts().size(), 1U);
}

TEST_F(ErrorReporter, AnAnswerWithoutAThreadEndsTheReport) {
    Report(R"({"ok": true})", "Failed to parse thread ts");
    EXPECT_EQ(Posts().size(), 1U);
}

TEST(UpdateNotice, OnlyARealClickAnswersAndOnlyTheFirstCaller) {
    using enum UpdateNotifyHelper::EResult;
    Testing::TestEngine engine;
    std::vector<UpdateNotifyHelper::EResult> answers;
    for (int i = 0; i < 2; ++i)
        UpdateNotifyHelper::ShowPopup([&](auto answer) { answers.push_back(answer); });
    engine.RunSeconds(1);
    const Vec2 button = UiSystem::Reach(*Scene::Find("BTN_Update")).value().point;
    Input::QueuePointerPress(button);
    Input::QueuePointerCancel();
    engine.RunFrames(2);
    EXPECT_TRUE(UpdateNotifyHelper::IsVisiblePopup());
    engine.Tap(button);
    EXPECT_THAT(answers, testing::ElementsAre(NotNow, Update));
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
}

} // namespace
} // namespace Halvora::Core
