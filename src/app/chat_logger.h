#pragma once

#include "engine/scene/routine.h"
#include "foundation/json_node.h"
#include "foundation/namespaces.h"

#include <unordered_set>

namespace Halvora::Core {

// Reports the errors of a development run to the team's chat channel: a message, a reply with the device and the call
// stack, and a screenshot. Each call stack is reported once a run, and never retried.
//
// It posts nothing unless the environment gives it both the host and the token. The token must not cross a network in
// the clear, so plain HTTP is refused for any host but this machine.
class SlackLogger {
public:
    static constexpr const char* HOST_VARIABLE = "TAVREL_CHAT_HOST";

    static bool IsInited() { return _isInited; }
    static void SetIsInited(bool inited) { _isInited = inited; }
    static std::string SlackChannelId();
    static const std::string& SlackUserId();

    static void Init();
    // Returns at once; the report goes out over the following frames.
    static void Send(std::string_view condition, std::string_view stackTrace);

private:
    static Routine Co_Send(std::string condition, std::string stackTrace);
    static Routine Co_SendScreenshot(std::string threadId);

    static inline std::unordered_set<std::size_t> _reportedHashes;
    static inline std::vector<Util::JsonNode> _additionalDatas;
    static inline bool _isInited = false;
};

} // namespace Halvora::Core
