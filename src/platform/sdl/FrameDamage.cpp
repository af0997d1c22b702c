/*
 * Equal commands are paired off from both ends of the two lists first. What lies between is paired
 * through its hashes, keeping the longest run that stands in the same order in both frames. Old
 * commands left without a partner then take their place from the next matched one.
 */
#include "platform/sdl/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace engine::sdl {

namespace {
bool Same(const FrameDamage::Entry& a, const FrameDamage::Entry& b) {
    return a.hash == b.hash && a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y && a.bounds.w == b.bounds.w &&
           a.bounds.h == b.bounds.h;
}
} // namespace

void FrameDamage::Compare(const std::vector<Entry>& last, const std::vector<Entry>& next) {
    const int l = int(last.size()), n = int(next.size());
    oldOf_.assign(size_t(n), -1);
    newOf_.assign(size_t(l), -1);
    // The equal start and end, then the part between.
    int head = 0;
    while (head < l && head < n && Same(last[size_t(head)], next[size_t(head)])) {
        oldOf_[size_t(head)] = head, newOf_[size_t(head)] = head;
        ++head;
    }
    int tail = 0;
    // The tail stops short of what the head has matched, so no command is paired twice: for last A
    // A and next A, the head takes the one pair and the tail stays 0.
    while (tail < l - head && tail < n - head && Same(last[size_t(l - 1 - tail)], next[size_t(n - 1 - tail)])) {
        oldOf_[size_t(n - 1 - tail)] = l - 1 - tail, newOf_[size_t(l - 1 - tail)] = n - 1 - tail;
        ++tail;
    }
    const int oldEnd = l - tail, newEnd = n - tail;
    if (head < oldEnd && head < newEnd) {
        // Each new command's candidate: the next unused old one with its hash, in order.
        std::unordered_map<uint64_t, std::vector<int>> byHash;
        for (int i = oldEnd - 1; i >= head; --i) byHash[last[size_t(i)].hash].push_back(i);  // popped from the back
        candidate_.assign(size_t(newEnd - head), -1);
        for (int i = head; i < newEnd; ++i) {
            auto it = byHash.find(next[size_t(i)].hash);
            if (it == byHash.end()) continue;
            auto& stack = it->second;
            while (!stack.empty() && !Same(last[size_t(stack.back())], next[size_t(i)])) stack.pop_back();
            if (stack.empty()) continue;
            candidate_[size_t(i - head)] = stack.back();
            // A used old command leaves the stack, so equal commands pair one to one and the
            // candidates are all different.
            stack.pop_back();
        }
        // The longest run of candidates increasing in the old order (patience sorting).
        tails_.clear();
        previous_.assign(candidate_.size(), -1);
        for (int k = 0; k < int(candidate_.size()); ++k) {
            const int c = candidate_[size_t(k)];
            if (c < 0) continue;
            // tails_[j] is the new command that ends a run of length j + 1 with the smallest
            // candidate so far. For candidates 3, 1, 2, the 1 replaces the 3, the 2 is appended
            // after it, and previous_ leads back from 2 to 1.
            auto at = std::lower_bound(tails_.begin(), tails_.end(), c,
                                       [&](int t, int v) { return candidate_[size_t(t)] < v; });
            if (at != tails_.begin()) previous_[size_t(k)] = *(at - 1);
            if (at == tails_.end()) tails_.push_back(k);
            else *at = k;
        }
        for (int k = tails_.empty() ? -1 : tails_.back(); k >= 0; k = previous_[size_t(k)]) {
            oldOf_[size_t(head + k)] = candidate_[size_t(k)];
            newOf_[size_t(candidate_[size_t(k)])] = head + k;
        }
    }
    positionOf_.assign(size_t(l), n);
    int position = n;
    // Walking backwards lets a gone command inherit the position of the matched one after it, or n
    // when none follows. Old A B C against new A C gives 0, 1, 1.
    for (int i = l - 1; i >= 0; --i) {
        if (newOf_[size_t(i)] >= 0) position = newOf_[size_t(i)];
        positionOf_[size_t(i)] = position;
    }
}

} // namespace engine::sdl
