// The pet's task values and the leaderboard name.
#include <string>

#include "UserDataFixture.h"

using game::UserData;

namespace datatest {
namespace {

// The name loses '|' and ',' because these separate the entries and fields of the leaderboard
// text, as in "a,1|b,2"; each becomes a space.
TEST_F(UserDataTest, LeaderboardNameIsCleanedWhenWritten) {
    struct Case {
        const char* written;
        const char* stored;
    };
    // Only the very first character is raised to upper case: ",x" becomes " x" with a small x.
    // Two-byte letters such as é and я are raised as well, while ß, 李 and digits stay as they are.
    for (auto c : {Case{"bob|smith,jr", "Bob smith jr"}, Case{"", ""}, Case{",x", " x"}, Case{"Zed", "Zed"},
                   Case{"9lives", "9lives"}, Case{"\xC3\xA9mile", "\xC3\x89mile"},              // émile
                   Case{"\xD0\xB0\xD0\xBD\xD1\x8F", "\xD0\x90\xD0\xBD\xD1\x8F"},                 // аня
                   Case{"\xD1\x8F\xD0\xBD", "\xD0\xAF\xD0\xBD"},                                 // ян
                   Case{"\xC3\x9F", "\xC3\x9F"}, Case{"\xE6\x9D\x8E|a", "\xE6\x9D\x8E a"}}) {  // ß, 李
        UserData::DB_PhbName(c.written);
        EXPECT_EQ(UserData::DB_PhbName(), c.stored) << c.written;
    }
    // The leaderboard text itself must keep its separators, so it is stored without the cleaning.
    UserData::DB_PhbWorldData("a,1|b,2");
    EXPECT_EQ(UserData::DB_PhbWorldData(), "a,1|b,2");
}

TEST_F(UserDataTest, TaskListIsReadWithoutEmptyPieces) {
    UserData::DB_Coin();  // first use: the day change draws its list before ours is stored
    struct Case {
        const char* stored;
        std::vector<std::string> ids;
    };
    // Empty pieces are dropped but spaces are not trimmed, so " 4" keeps its blank.
    for (const auto& c : {Case{"3,,7,", {"3", "7"}}, Case{"", {}}, Case{",,,", {}}, Case{"1,2", {"1", "2"}},
                          Case{" 4,5,", {" 4", "5"}}}) {
        engine::Prefs::SetString("Velmoratdcat", c.stored);
        EXPECT_EQ(UserData::DB_ToDayCatTask(), c.ids) << c.stored;
    }
    // The writer ends the list with a comma, which is why the reader must skip an empty last
    // piece.
    UserData::DB_ToDayCatTask({"3", "7", "1", "9", "4"});
    EXPECT_EQ(engine::Prefs::GetString("Velmoratdcat"), "3,7,1,9,4,");
}

// The third argument adds to the stored value, the fourth replaces it, and adding wins when both
// are set. With neither, the value passed is ignored and the call only reads.
TEST_F(UserDataTest, TaskProgressAddsOrStores) {
    EXPECT_EQ(UserData::DB_CatTaskValue("7", 1, true, true), 1);  // adds, and does not also store 1
    EXPECT_EQ(UserData::DB_CatTaskValue("7", 1, true, true), 2);
    EXPECT_EQ(UserData::DB_CatTaskValue("7", -5, true, false), -3);  // no lower bound
    EXPECT_EQ(UserData::DB_CatTaskValue("7", 4, false, true), 4);
    EXPECT_EQ(UserData::DB_CatTaskValue("7", 9, false, false), 4);
    EXPECT_EQ(UserData::DB_CatTaskValue("8", 0, false, false), 0);

    EXPECT_TRUE(UserData::DB_CatTaskGet("7", true, true));
    EXPECT_TRUE(UserData::DB_CatTaskGet("7", false, false));
    EXPECT_FALSE(UserData::DB_CatTaskGet("8", true, false));
}

TEST_F(UserDataTest, PetSkinsBySlot) {
    UserData::DB_CatSkin(0, 3, true);
    UserData::DB_CatSkin(2, 1, true);
    // With the last flag false the 9 is ignored; slot 1 was not written and answers 0.
    EXPECT_EQ(UserData::DB_CatSkin(0, 9, false), 3);
    EXPECT_EQ(UserData::DB_CatSkin(1, 9, false), 0);
    EXPECT_EQ(UserData::DB_CatSkin(2, 9, false), 1);
}

} // namespace
} // namespace datatest
