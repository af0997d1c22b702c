#pragma once
// Fixture for tests of the stored player values: a fresh memory store, a local clock one hour east of
// UTC, and a recording top-bar hook.
#include <gtest/gtest.h>

#include <functional>

#include "WallClock.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/io/Prefs.h"
#include "platform/core/Statics.h"
#include "support/TestEnvironment.h"

namespace datatest {

// 2026-03-15 13:00:00 local, one hour east of UTC.
constexpr int kOffsetMinutes = 60;
constexpr const char* kToday = "20260315";

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetEngineServices(testsupport::kDefaultUtcMs, kOffsetMinutes, 1);
        savedHook_ = game::UserData::RefreshLiveHook;
        game::UserData::RefreshLiveHook = [this] { ++refreshes; };
    }
    void TearDown() override { game::UserData::RefreshLiveHook = savedHook_; }

    // A new process run on the same store: statics reset, the next use of UserData starts afresh.
    static void NewProcessRun() { engine::Statics::ResetAll(); }
    static int Now() { return game::Ulti::GetNowTime(); }

    int refreshes = 0;

private:
    std::function<void()> savedHook_;
};

} // namespace datatest
