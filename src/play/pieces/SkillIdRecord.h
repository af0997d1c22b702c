#pragma once
// The skill ids an obstacle has already taken a hit from, for the obstacles that count each special
// activation once for the whole level. Ids are kept whole and compared exactly: ids of one millisecond
// share their digits ("1712345678901" and "1712345678901-37-H_SKILL", "TT1712345678901"), so a
// test for a part of a longer id would refuse hits the obstacle never took.
#include <set>
#include <string>

namespace game {

// The once-per-skill-id record of one obstacle.
class SkillIdRecord {
public:
    // A hit with the id may count: true for an id not taken yet, which is recorded now, and for the
    // ids "" and "0" (no activation), which are never recorded; false for a repeat.
    bool Take(const std::string& skillid) {
        if (!Counts(skillid)) return true;
        return ids_.insert(skillid).second;
    }
    // The id was taken already ("" and "0" never are).
    bool Has(const std::string& skillid) const { return Counts(skillid) && ids_.count(skillid) > 0; }
    size_t size() const { return ids_.size(); }

private:
    static bool Counts(const std::string& id) { return !id.empty() && id != "0"; }

    std::set<std::string> ids_;
};

} // namespace game
