/*
 * Shows the picture that belongs to the praise clip now playing. Build makes one hidden picture
 * per row of kPraise next to a clip player; afterwards LateUpdate alone switches and scales them
 * from the player's state, so starting a clip is enough to bring up its praise.
 */
#include "board_ui/PraiseClips.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
struct Praise {
    const char* clip;
    const char* sprite;
    const char* word;  // a key of the language table
};
// Each clip name has to match a clip of the "goods" set, since IsPlaying is asked by this name;
// otherwise the picture stays hidden.
const Praise kPraise[] = {
    {"Goovelmorad", "praise_good", "Good!"},
    {"Grevelmoraat", "praise_great", "Great!"},
    {"Perfvelmoraect", "praise_perfect", "Perfect!"},
    {"Unbevelmoralievable", "praise_unbelievable", "Unbelievable!"},
};
constexpr float kPopShare = 0.2f;  // of the clip's length, the picture grows to its size
} // namespace

std::string PraiseClips::Shown() const {
    for (const Picture& p : pictures)
        if (p.object && p.object->activeSelf()) return p.clip;
    return "";
}

void PraiseClips::LateUpdate() {
    const engine::LegacyAnimation* anim = clips.TryGet();
    for (Picture& p : pictures) {
        if (!p.object) continue;
        // Without a clip player this is false for every picture, so all are hidden.
        const bool on = anim && anim->IsPlaying(p.clip);
        p.object->SetActive(on);
        if (!on) continue;
        // The growth lasts 0.2 * 1.2 = 0.24 seconds. At 0.12 seconds pop is 0.5 and the scale
        // 0.775; it nears 1.15 and then drops to 1.
        const float pop = std::min(1.0f, float(anim->time()) / (kPopShare * 1.2f));
        // Out of a small picture, a little past its size, and back.
        const float s = pop < 1 ? 0.4f + 0.75f * pop : 1.0f;
        p.object->transform().SetLocalScale({s, s, 1});
    }
}

PraiseClips* PraiseClips::Build(engine::GameObject* parent, engine::Vec2 at) {
    engine::GameObject* root = ui::MakeRect(parent, "animation_Good", {520, 200}, at);
    auto* praise = root->AddComponent<PraiseClips>();
    praise->clips = root->AddComponent<engine::LegacyAnimation>();
    praise->clips->SetClips("goods");
    praise->clips->SetPlayAutomatically(false);
    std::vector<engine::Text*> words;
    for (const Praise& p : kPraise) {
        engine::Image* picture = ui::MakeImage(root, p.clip, p.sprite, {520, 200}, {});
        picture->SetRaycastTarget(false);
        engine::Text* word = ui::MakeText(&picture->gameObject(), "word", p.word, {440, 110}, {0, 4}, 64);
        word->SetBestFit(true);
        words.push_back(word);
        picture->gameObject().SetActive(false);
        praise->pictures.push_back({p.clip, &picture->gameObject()});
    }
    ui::Translate(*root, words);
    return praise;
}

} // namespace game
