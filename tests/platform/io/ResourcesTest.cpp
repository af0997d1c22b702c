// Resources under a fixture assets folder: sprites with sizes from PNG and SVG headers, placeholders,
// textures cut into sprites, clips with lengths from WAV and Ogg headers, texts and templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/io/AssetHeaders.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "support/GameHarness.h"
#include "support/SoundFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives the low `bytes` bytes of `v`, lowest first, the order Ogg and WAV fields use; PNG fields
// go through Be32 instead.
std::string Le(uint64_t v, int bytes) { return testsupport::LittleEndian(v, bytes); }
std::string Be32(uint32_t v) {
    // Highest byte first: 1440 is 0x05A0 and becomes 00 00 05 A0. The braced list keeps zero
    // bytes, which a C string would end at.
    return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
}

// The first bytes of a PNG: signature and IHDR chunk.
std::string Png(uint32_t w, uint32_t h) {
    // IHDR's length of 13 is two 4-byte sizes plus 5 format bytes. The height ends at byte 24 (8 +
    // 4 + 4 + 4 + 4). The explicit counts matter: without the 5, the literal would stop at its
    // first NUL. The checksum is written as zero, so these bytes suit a header reader that doesn't
    // verify it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5) +
           Be32(0);
}

// A WAV with an odd chunk before its format, which the header reader must skip.
std::string Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t dataBytes) {
    return testsupport::WavBytes(rate, channels, bits, dataBytes, 0, true);
}

// One page holding one packet. The page header takes 28 bytes, the last being the single segment
// length, so `packet` must stay under 255 bytes: a length of 255 would mean that the packet
// continues.
std::string OggPage(uint64_t granule, uint32_t serial, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + Le(granule, 8) + Le(serial, 4) + Le(0, 4) +
           Le(0, 4) + std::string(1, '\x01') + std::string(1, char(packet.size())) + packet;
}
// The rate sits at byte 12 of the packet (7 + 4 + 1), which is byte 40 of the page OggPage builds.
std::string VorbisId(uint32_t rate) {
    return std::string("\x01vorbis", 7) + Le(0, 4) + std::string(1, '\x02') + Le(rate, 4) + std::string(13, '\0');
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests running in parallel out of each other's folders;
        // the removal below clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("resources-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        Resources::SetAssetsRoot(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& bytes) {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the next load reads them.
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Built with the fixture object, so it exists before SetUp sets the assets root and outlives
    // TearDown.
    testsupport::GameHarness game;
    fs::path root;
};

// Sprites and textures.

TEST_F(ResourcesTest, MissingSpriteYieldsANamedPlaceholder) {
    SpriteRef s = Resources::LoadSprite("candy/missing");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "candy/missing");
    EXPECT_EQ(s->file, "");
    EXPECT_EQ(s->sizePixels, Vec2(100, 100));
    EXPECT_FALSE(s->hasRect);
    EXPECT_EQ(Resources::LoadSprite("candy/missing"), s);  // cached
    // Names that climb out of the root, are absolute or are empty get a placeholder too, rather
    // than a file from elsewhere.
    for (const char* bad : {"../outside", "/etc/passwd", ""}) EXPECT_EQ(Resources::LoadSprite(bad)->file, "") << bad;
}

TEST_F(ResourcesTest, SpriteSizesComeFromPngAndSvgHeaders) {
    Write("sprites/red.png", Png(96, 48));
    // The header reader must get past the XML declaration and the comment, must not take
    // stroke-width for width, and must prefer the 120 by 80 attributes to the 12 by 8 viewBox.
    Write("sprites/ui/panel.svg", R"(<?xml version="1.0"?><!-- art --><svg xmlns="http://www.w3.org/2000/svg"
        stroke-width="9" width="120px" height="80" viewBox="0 0 12 8"><rect/></svg>)");
    Write("sprites/box.svg", R"(<svg viewBox="0, 0, 64, 32"></svg>)");
    Write("sprites/half.svg", R"(<svg width="50%" height='40' viewBox="0 0 200 100"/>)");
    Write("sprites/both.png", Png(10, 10));
    Write("sprites/both.svg", "<svg width='30' height='30'/>");
    Write("sprites/broken.png", "not a png at all, sorry");

    SpriteRef red = Resources::LoadSprite("red");
    EXPECT_EQ(red->file, (root / "sprites/red.png").string());
    EXPECT_EQ(red->sizePixels, Vec2(96, 48));
    EXPECT_EQ(Resources::LoadSprite("ui/panel")->sizePixels, Vec2(120, 80));
    EXPECT_EQ(Resources::LoadSprite("box")->sizePixels, Vec2(64, 32));
    // Width follows from the height: 40 * 200 / 100 = 80.
    EXPECT_EQ(Resources::LoadSprite("half")->sizePixels, Vec2(80, 40));  // % ignored, the viewBox ratio kept
    EXPECT_EQ(Resources::LoadSprite("both")->sizePixels, Vec2(10, 10));  // PNG first
    EXPECT_EQ(Resources::LoadSprite("red.png")->sizePixels, Vec2(96, 48));
    // A file that exists but has no readable header ends like a missing one.
    SpriteRef broken = Resources::LoadSprite("broken");
    EXPECT_EQ(broken->file, "");
    EXPECT_EQ(broken->sizePixels, Vec2(100, 100));
}

TEST_F(ResourcesTest, SpriteCutFromATextureKeepsItsFileAndTakesTheRect) {
    Write("sprites/VelmoraImg/page1.png", Png(1440, 2560));
    SpriteRef page = Resources::SpriteFromTexture("VelmoraImg/page1", 0, 0, 720, 1280, {0.5f, 0.5f});
    EXPECT_EQ(page->file, (root / "sprites/VelmoraImg/page1.png").string());
    EXPECT_TRUE(page->hasRect);
    // The size is that of the cut, a quarter of the page, while LoadTexture below still reports
    // the whole image.
    EXPECT_EQ(page->sizePixels, Vec2(720, 1280));
    EXPECT_FLOAT_EQ(page->rectW, 720);
    EXPECT_FLOAT_EQ(page->rectH, 1280);
    EXPECT_EQ(Resources::LoadTexture("VelmoraImg/page1")->sizePixels, Vec2(1440, 2560));
    Write("maps/page2.svg", "<svg width='720' height='1280'/>");  // outside sprites/: found by its path
    EXPECT_EQ(Resources::LoadTexture("maps/page2")->sizePixels, Vec2(720, 1280));
    // With no texture behind it the sprite keeps the requested 30 by 40, not the 100 by 100 of a
    // missing sprite.
    SpriteRef none = Resources::SpriteFromTexture("maps/none", 10, 20, 30, 40);
    EXPECT_EQ(none->file, "");
    EXPECT_TRUE(none->hasRect);
    EXPECT_EQ(none->sizePixels, Vec2(30, 40));
}

TEST_F(ResourcesTest, CachesAreEmptiedOnRequestAndResetBetweenGames) {
    SpriteRef first = Resources::LoadSprite("later");
    Write("sprites/later.png", Png(8, 4));
    EXPECT_EQ(Resources::LoadSprite("later"), first);  // a sprite is cached, even as a placeholder
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadSprite("later")->sizePixels, Vec2(8, 4));
    // This also drops the root chosen in SetUp, so loads after this point would no longer look in
    // the test's folder.
    Statics::ResetAll();
    const char* env = std::getenv("GAME_ROOT");
    EXPECT_EQ(Resources::AssetsRoot(), env ? std::string(env) + "/assets" : std::string("./assets"));
}

// Sounds.

TEST_F(ResourcesTest, MissingClipIsLookedUpAgainAfterTheFileAppears) {
    // Unlike a sprite, a missing clip is null and the miss isn't cached, so no ClearCache is
    // needed before the second load.
    EXPECT_EQ(Resources::LoadAudioClip("velmorasd/pop"), nullptr);
    Write("sounds/velmorasd/pop.wav", Wav(22050, 1, 16, 22050));  // half a second
    AudioClipRef clip = Resources::LoadAudioClip("velmorasd/pop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "velmorasd/pop");
    EXPECT_EQ(clip->file, (root / "sounds/velmorasd/pop.wav").string());
    EXPECT_FLOAT_EQ(clip->lengthSeconds, 0.5f);
    EXPECT_EQ(Resources::LoadAudioClip("velmorasd/pop"), clip);  // found: cached
}

TEST_F(ResourcesTest, ClipLengthsComeFromWavAndOggHeadersOrDefaultToOneSecond) {
    // 44100 * 2 channels * 2 bytes is 176400 bytes a second, and 352800 bytes of data last 2
    // seconds.
    Write("sounds/stereo.wav", Wav(44100, 2, 16, 44100 * 4 * 2));
    const std::string head = OggPage(0, 7, VorbisId(48000));
    // Length is the last granule of the first page's stream over its rate: 96000 / 48000 = 2.
    // Taking the final page, of stream 8, would give about 20.8 seconds.
    Write("sounds/music.ogg", head + std::string(5000, 'x') + OggPage(96000, 7, "aa") + OggPage(999999, 8, "b"));
    Write("sounds/both.ogg", "junk");
    Write("sounds/both.wav", Wav(8000, 1, 8, 4000));
    EXPECT_FLOAT_EQ(Resources::LoadAudioClip("stereo")->lengthSeconds, 2.0f);
    EXPECT_FLOAT_EQ(Resources::LoadAudioClip("music")->lengthSeconds, 2.0f);  // another stream's page ignored
    EXPECT_FLOAT_EQ(Resources::LoadAudioClip("both")->lengthSeconds, 1.0f);   // the .ogg comes first, unreadable
    EXPECT_FLOAT_EQ(Resources::LoadAudioClip("both.wav")->lengthSeconds, 0.5f);
}

TEST(AssetHeadersTest, BadOrCutBytesAnswerNone) {
    const std::string png = Png(5, 5);
    // One byte short of the end of the height.
    EXPECT_FALSE(AssetHeaders::PngSize(png.substr(0, 23)));
    // Byte 12 is where the chunk type starts, after the signature and the length.
    EXPECT_FALSE(AssetHeaders::PngSize(std::string(png).replace(12, 4, "IDAT")));
    EXPECT_FALSE(AssetHeaders::PngSize(std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(0) + Be32(4)));
    EXPECT_FALSE(AssetHeaders::SvgSize("<svgx width='3' height='3'/>"));
    // An em width can't be turned into pixels, and there is no viewBox to fall back on.
    EXPECT_FALSE(AssetHeaders::SvgSize("<svg width='3em' height='3em'>"));
    EXPECT_FALSE(AssetHeaders::SvgSize("<svg viewBox='0 0 10'"));
    const std::string wav = Wav(8000, 1, 8, 800);
    EXPECT_FALSE(AssetHeaders::WavLength(wav.substr(0, 30), wav.size()));
    // The header declares 800 bytes, but only 400 remain in the file: 400 / 8000 = 0.05. The
    // second argument is the size of the whole file, which may exceed the bytes passed.
    EXPECT_FLOAT_EQ(*AssetHeaders::WavLength(wav, wav.size() - 400), 0.05f);  // data cut by the file's end
    const std::string page = OggPage(48000, 1, VorbisId(48000));
    // The first argument supplies codec and rate, the second the closing granule. Thirty bytes
    // hold just 2 of the packet, so the rate is out of reach.
    EXPECT_FALSE(AssetHeaders::OggLength(page.substr(0, 30), page));
    EXPECT_FALSE(AssetHeaders::OggLength(OggPage(0, 1, "\x01vorbi"), page));
    EXPECT_FLOAT_EQ(*AssetHeaders::OggLength(page, page), 1.0f);
    const std::string opus = OggPage(0, 3, std::string("OpusHead\x01\x02", 10) + Le(312, 2) + Le(44100, 4));
    // Opus granules count at 48000 a second whatever input rate the header names, and the 312
    // samples of pre-skip don't count: (48312 - 312) / 48000 = 1. Dividing by 44100 would give
    // about 1.09.
    EXPECT_FLOAT_EQ(*AssetHeaders::OggLength(opus, OggPage(48000 + 312, 3, "z")), 1.0f);
}

// Texts and templates.

TEST_F(ResourcesTest, TextAssetsByPath) {
    Write("anim/pieces.json", R"({"clips": []})");
    Write("notes.txt", "hello");
    EXPECT_EQ(Resources::LoadText("anim/pieces"), std::optional<std::string>(R"({"clips": []})"));
    EXPECT_EQ(Resources::LoadText("notes"), std::optional<std::string>("hello"));
    // A miss isn't remembered: the .txt written next is found without clearing the cache.
    EXPECT_EQ(Resources::LoadText("anim/missing"), std::nullopt);
    Write("anim/missing.txt", "now here");
    EXPECT_EQ(Resources::LoadText("anim/missing"), std::optional<std::string>("now here"));
}

TEST_F(ResourcesTest, TemplatesByPath) {
    // The doubled scale is a mark that shows, on the instance made below, that this function ran
    // on it.
    Templates::Register("restest/prynd/Thing", [](GameObject& g) { g.transform().SetLocalScale({2, 2, 2}); });
    ASSERT_NE(Resources::LoadTemplate("restest/prynd/Thing"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("restest/prynd/None"), nullptr);
    GameObject* made = Resources::Instantiate("restest/prynd/Thing");
    ASSERT_NE(made, nullptr);
    // The name is the last part of the path with the clone suffix.
    EXPECT_EQ(made->name(), "Thing(Clone)");
    EXPECT_EQ(made->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(Resources::Instantiate("restest/prynd/None"), nullptr);
}

} // namespace
