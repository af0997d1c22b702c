#pragma once
// Static helpers used across the game: clocks, random draws, shuffles and booster/reward conversions.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/PropsSkillType.h"
#include "data/RewardType.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace game {

class Obj;

// Game-wide static helpers; never instantiated.
class Ulti {
public:
    Ulti() = delete;

    // Clocks. "Local" is the device's date and time taken as a plain date-time (zone offset kept in).
    // Decimal text of the local seconds since 1970, rounded to nearest with halves to even.
    static std::string GetTimeStamp();
    // Local seconds since 1970 as 32 bits (saturates once it no longer fits, from 2038 on).
    static int GetNowTime();
    // Local seconds since 0001-01-01 00:00.
    static int64_t GetCurrentSecond();
    // UTC milliseconds since 1970, a whole number.
    static double gethaomiao();
    // Local date "yyyyMMdd".
    static std::string GetNowTime_Day();
    // Local time of day "HH_mm_ss".
    static std::string GetNowTime_Hours();

    // Random integer in [start, end): five engine draws, one of them picked by a sixth draw.
    static int RandomInt(int start, int end);

    // In-place forward shuffles; each returns the list it was given.
    // Cells are (row, column) pairs; j is drawn with RandomInt.
    static std::vector<engine::Vec2>& RObjV(std::vector<engine::Vec2>& list);
    // Cells again, but each step draws j from a fresh general-purpose generator.
    static std::vector<engine::Vec2>& UpsetArr(std::vector<engine::Vec2>& list);
    // Pieces (any element type but cells); j is drawn with RandomInt.
    template <class T>
    static std::vector<T>& UpsetArr(std::vector<T>& list);

    // Backward shuffle of the first `length` items (a negative length means all of them); the items
    // from index length on stay in place. A length beyond the array throws std::out_of_range.
    template <class T>
    static void Shuffle(std::span<T> array, int length);
    template <class T>
    static void Shuffle(std::vector<T>& array, int length) { Shuffle(std::span<T>(array), length); }

    // Booster type <-> reward type, plain arithmetic on the numbers.
    static RewardType PropsToRewardType(PropsSkillType t);
    static RewardType PropsToRewardType(PlayPropsSkvelmoraillType t);
    static PropsSkillType RewardTypeToProps(RewardType r);
    static PlayPropsSkvelmoraillType RewardTypeToPlayProps(RewardType r);

    // Board queries, defined with the match engine (UltiBoard.cpp).
    // A new list: l1 from its last piece to its first, then bonus when given, then l2 in order.
    static std::vector<engine::Ref<Obj>> ListPlus(const std::vector<engine::Ref<Obj>>& l1,
                                                  const std::vector<engine::Ref<Obj>>& l2, Obj* bonus);
};

template <class T>
std::vector<T>& Ulti::UpsetArr(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        int j = RandomInt(i, count);
        std::swap(list[i], list[j]);
    }
    return list;
}

template <class T>
void Ulti::Shuffle(std::span<T> array, int length) {
    if (length < 0) length = int(array.size());
    if (std::size_t(length) > array.size()) throw std::out_of_range("Ulti::Shuffle: length beyond the array");
    while (length > 1) {
        int k = engine::Random::Range(0, length);
        std::swap(array[k], array[length - 1]);
        length -= 1;
    }
}

} // namespace game
