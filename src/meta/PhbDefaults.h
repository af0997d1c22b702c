#pragma once
// The leaderboard's built-in data: the default table shown until a table of its own is stored, and the
// 50 given names that stand in for the placeholder name in the rows.
namespace game {

class PhbDefaults {
public:
    PhbDefaults() = delete;
    // 50 entries "id,name,,level|" in rank order, levels 530 down to 114.
    static const char* const kDefaultTable;
    // Comma-separated; the i-th replaces the placeholder name of entry i.
    static const char* const kGivenNames;
    static constexpr const char* kPlaceholderName = "Quillmarsh";
};

} // namespace game
