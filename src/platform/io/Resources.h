#pragma once
// Assets by path under one folder (the assets root): templates, sprites, textures cut into sprites,
// sound clips and text files. Looked-up sprites and textures are cached by name (a missing one too,
// as a placeholder), clips only once found (a missing clip is looked up again on every call), texts
// by path once found.
//
// Where each kind is looked for, under the root:
//   sprite "candy/red"     sprites/candy/red.png, then .svg; none: a placeholder (file "", 100 x 100 px)
//   texture "VelmoraImg/x" sprites/VelmoraImg/x.png or .svg, then VelmoraImg/x.png or .svg
//   clip "velmorasd/a"     sounds/velmorasd/a.ogg, then .wav; none: null
//   text "anim/pieces"     anim/pieces.txt, then .json; none: nullopt
// A name that already ends with one of its kind's extensions is also tried as it is. Names are
// relative: an absolute one or one with ".." parts finds nothing.
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class GameObject;
class Template;

class Resources {
public:
    // The folder of the assets. Default: $GAME_ROOT/assets, or ./assets without GAME_ROOT. Changing it
    // empties the caches.
    static void SetAssetsRoot(const std::string& folder);
    static const std::string& AssetsRoot();

    // Templates by resource path (registered builders; none when unknown).
    static const Template* LoadTemplate(const std::string& path);
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    // A sprite by name; never null (a name without a file gives a placeholder that the backend draws).
    static SpriteRef LoadSprite(const std::string& name);
    // A whole texture as a sprite; never null (placeholder as above).
    static SpriteRef LoadTexture(const std::string& path);
    // A sprite cut from a texture: the rectangle is in the texture's pixels from its top-left.
    static SpriteRef SpriteFromTexture(const std::string& path, float x, float y, float width, float height,
                                       Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    // A sound clip by path; null when there is no file. Its length comes from the file's header
    // (1 s when the header cannot be read).
    static AudioClipRef LoadAudioClip(const std::string& path);

    // The text of a text asset; none when there is no file.
    static std::optional<std::string> LoadText(const std::string& path);

    // Forgets every cached asset (tests).
    static void ClearCache();
};

} // namespace engine
