/*
 * Counts how often ManagerBase initialises and releases a manager as access, failure and release
 * alternate.
 */
#include "common/manager_base.h"

#include <gtest/gtest.h>

namespace Tavrel::Common {
namespace {

class CountingManager : public ManagerBase<CountingManager> {
public:
    static inline int attempts = 0;
    static inline int releases = 0;
    static inline bool succeeds = false;

    static void Use() { _Instance(); }

private:
    bool OnInit() override {
        ++attempts;
        // Access from within OnInit must not start another initialisation, which would recurse
        // without end.
        Use();
        return succeeds;
    }
    void OnRelease() override { ++releases; }
};

TEST(ManagerBase, InitialisesOnAccessUntilItSucceedsAndAgainAfterRelease) {
    CountingManager::TryRelease();
    EXPECT_EQ(CountingManager::releases, 0);

    // The first attempt fails, the second succeeds and the third access finds the manager ready,
    // hence two attempts.
    CountingManager::Use();
    CountingManager::succeeds = true;
    CountingManager::Use();
    CountingManager::Use();
    EXPECT_EQ(CountingManager::attempts, 2);

    CountingManager::TryRelease();
    CountingManager::Use();
    EXPECT_EQ(CountingManager::releases, 1);
    EXPECT_EQ(CountingManager::attempts, 3);
}

} // namespace
} // namespace Tavrel::Common
