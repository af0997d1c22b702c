// The once-per-skill-id record of an obstacle: whole ids, compared exactly.
#include <gtest/gtest.h>

#include "play/pieces/SkillIdRecord.h"

namespace {

// Ids of one millisecond share their digits: a plane blast's bare "1712345678901" lies inside a
// special's "1712345678901-37-H_SKILL", a wrapped pair's "TT1712345678901", and ids written one after
// another; each still counts once, by itself.
TEST(SkillIdRecord, IdsOfOneMillisecondEachCountOnceAndARepeatIsRefused) {
    game::SkillIdRecord record;
    for (const char* id : {"1712345678901-37-H_SKILL", "1712345678901", "TT1712345678901", "LT1712345678901-37",
                           "171234567890", "1-37-H_SKILL17123"})
        EXPECT_TRUE(record.Take(id)) << id;
    for (const char* id : {"1712345678901-37-H_SKILL", "1712345678901", "TT1712345678901"}) {
        EXPECT_TRUE(record.Has(id)) << id;
        EXPECT_FALSE(record.Take(id)) << id;
    }
    EXPECT_FALSE(record.Has("1712345678901-37"));
    EXPECT_EQ(record.size(), 6u);
}

TEST(SkillIdRecord, NoIdAndIdZeroAreNeverRecorded) {
    game::SkillIdRecord record;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(record.Take(""));
        EXPECT_TRUE(record.Take("0"));
    }
    EXPECT_FALSE(record.Has("0"));
    EXPECT_EQ(record.size(), 0u);
}

} // namespace
