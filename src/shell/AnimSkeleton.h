#pragma once
// Skeletons by name. Each name's data is loaded once from its template (a world skeleton at
// "Velmoracdspani/" + name, a UI skeleton at "Velmoracdspani/velmora" + name) and kept for the whole
// run in one cache keyed by the bare name, whichever kind asked first; world and UI skeletons of a
// name are then added to scene objects with that data, playing nothing yet.
#include <map>
#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"

namespace game {

// The skeleton loader and its cache; static only.
class AnimSkeleton {
public:
    AnimSkeleton() = delete;

    static engine::SkeletonAnimation* AddToObject(engine::GameObject& obj, const std::string& name);
    static engine::SkeletonGraphic* AddToObject_UI(engine::GameObject& obj, const std::string& name);
    // The data of a name, from the cache or loaded from the world (or the UI) template. A name without
    // a template gets the engine's data of the name (for a name without a description: every animation
    // 1 s, nothing drawn), with a log line.
    static engine::SkeletonDataRef GetSkeletonData(const std::string& name);
    static engine::SkeletonDataRef GetSkeletonData_UI(const std::string& name);

    static std::string TemplatePath(const std::string& name) { return "Velmoracdspani/" + name; }
    static std::string TemplatePath_UI(const std::string& name) { return "Velmoracdspani/velmora" + name; }
    // The skeletons the game ships, each described in assets/anim/<name>.json: the target icons of
    // level types 2 ("heiqie") and 4 ("diaoluoyu"), the board's mascot ("dog"), the start panel's
    // stars ("playstar"), the page map's cloud cover ("mapcloud"), the town's five stages
    // ("mapstage1" to "mapstage5"), the three reward chests ("starbox", "keybox", "levelbox"), the pet
    // ("pet"), the piggy bank ("jinzhu"), the board's advert bubble ("adFreeC_SkillAnimObj") and the
    // tutorial's pointing hand ("handPointAnim").
    static constexpr const char* kShipped[] = {"heiqie",    "diaoluoyu", "dog",       "playstar",  "mapcloud",
                                               "mapstage1", "mapstage2", "mapstage3", "mapstage4", "mapstage5",
                                               "starbox",   "keybox",    "levelbox",  "pet",       "jinzhu",
                                               "adFreeC_SkillAnimObj", "handPointAnim"};
    // Registers both templates of every shipped skeleton.
    static void RegisterTemplates();
    static void BuildTemplate(engine::GameObject& root, const std::string& name);
    static void BuildTemplate_UI(engine::GameObject& root, const std::string& name);

    // For the run: the skeleton data read so far, by name (read once, never changed: a cache).
    static inline std::map<std::string, engine::SkeletonDataRef> dic;

private:
    static engine::SkeletonDataRef Load(const std::string& name, const std::string& path);
};

} // namespace game
