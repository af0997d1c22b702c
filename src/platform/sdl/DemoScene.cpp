/*
 * Builds a demo scene from one page layout, which world sprites and UI boxes each convert into
 * their own coordinates. The camera is made first, then the board, then the canvas, whose scaler
 * goes to a component on the camera's object. That component refits camera and scaler together on
 * every update, which keeps both halves of the page aligned. A second component animates the
 * spinner and the radial meter and handles the quit key.
 */
#include "platform/sdl/DemoScene.h"

#include <cmath>
#include <string>

#include "platform/host/Application.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/io/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace engine::sdl {

// The board picks from these by an index modulo 6, so the count and that modulus must change
// together.
const char* const DemoScene::kCandies[6] = {"candy_red", "candy_orange", "candy_yellow",
                                            "candy_green", "candy_blue", "candy_purple"};

namespace {
// The layout is drawn on a 720 x 1280 page, y down from its top-left; the camera shows 12.8 units
// of height, so one unit is 100 page pixels.
constexpr float kCell = 88, kBoardX = (720 - 7 * kCell) / 2, kBoardY = 150;

// The page centre (360, 640) becomes the world origin and y turns over: page (60, 40) gives (-3,
// 6).
Vec3 PageToWorld(float x, float y, float z = 0) { return {(x - 360) / 100, (640 - y) / 100, z}; }

// Turns its object, and runs the radial meter and the key handling of the demo.
class DemoMotion : public Component {
public:
    // Assigned by BuildCanvas just after the component is added; Update leaves the meter alone
    // when this yields no image.
    Ref<Image> meter;

protected:
    void Update() override {
        // The angle follows the clock rather than adding up steps, so frame rate does not affect
        // it. At time 5 it is -450, wrapped to -90.
        transform().SetLocalRotationZ(std::fmod(-float(Clock::Time()) * 90, 360.0f));
        // Fills from a quarter to full over 4 seconds, then starts again: at time 6 the fraction
        // is 0.5 and the fill 0.625. This replaces the amount set when the canvas was built.
        if (Image* m = meter.TryGet()) m->SetFillAmount(0.25f + 0.75f * float(std::fmod(Clock::Time() / 4, 1.0)));
        if (Input::KeyDown("escape")) Application::Quit();
    }
};

// Fits the 720 x 1280 page into any window: the world camera and the canvas scale by the same
// factor, the page's width or its height filling the window, whichever is tighter.
class ScreenFit : public Component {
public:
    Ref<Camera> camera;
    Ref<CanvasScaler> scaler;

protected:
    void Update() override {
        float aspect = float(Screen::width()) / float(Screen::height());
        bool wide = aspect >= 720.0f / 1280.0f;
        // The orthographic size is half the visible height. A window narrower than the page must
        // show more height to keep the 7.2 units of width: aspect 0.5 gives 3.6 / 0.5 = 7.2, and
        // half the width is again 3.6.
        if (Camera* c = camera.TryGet()) c->SetOrthographicSize(wide ? 6.4f : 3.6f / aspect);
        // Must choose the same side as the camera line above, 1 for height and 0 for width, or the
        // UI and the board would scale apart.
        if (CanvasScaler* s = scaler.TryGet()) s->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
    }
};

// Places a sprite by its page centre and scales it uniformly until its width covers sizePage. At
// 100 pixels per unit, an image 200 pixels wide shown at 88 gets scale 0.44, so its 2 units become
// 0.88. Only the width is measured; the height follows the picture's proportions.
SpriteRenderer* WorldSprite(const std::string& name, float x, float y, float sizePage, int order) {
    auto* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(Resources::LoadSprite(name));
    sr->SetSortingOrder(order);
    float native = sr->sprite()->sizePixels.x;
    // A sprite reporting no width counts as 100 pixels, which avoids dividing by zero.
    float scale = sizePage / (native > 0 ? native : 100);
    go->transform().SetLocalScale({scale, scale, 1});
    go->transform().SetPosition(PageToWorld(x, y));
    return sr;
}

// A centre-anchored UI box placed by its page rectangle.
GameObject* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({w, h});
    // Offsets run from the page centre to the box centre, y up: the box at (60, 790) sized 600 x
    // 330 gets (0, -315). This holds only for a parent centred on the page.
    rt->SetAnchoredPosition({x + w / 2 - 360, 640 - (y + h / 2)});
    return go;
}

// An empty sprite name leaves the image without a sprite, as the level bar uses it; the caller
// then sets its colour.
Image* Picture(GameObject* parent, const std::string& sprite, float x, float y, float w, float h) {
    auto* img = Box(parent, sprite, x, y, w, h)->AddComponent<Image>();
    if (!sprite.empty()) img->SetSprite(Resources::LoadSprite(sprite));
    return img;
}

Text* Label(GameObject* parent, const std::string& text, float x, float y, float w, float h, int size, Color c) {
    auto* t = Box(parent, "text", x, y, w, h)->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    // Labels take no pointer hits, so a click on the button's caption is left to the button under
    // it.
    t->SetRaycastTarget(false);
    return t;
}
} // namespace

void DemoScene::Register() { SceneManager::Register(kName, &DemoScene::Build); }

void DemoScene::Build() {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(6.4f);
    cam->SetBackgroundColor(kBackground);
    cam->transform().SetPosition({0, 0, -10});
    BuildBoard();
    // Added after the camera is set up, and given the scaler once BuildCanvas returns it. Until
    // its first update the initial size 6.4 and match 0.5 apply.
    auto* fit = cam->gameObject().AddComponent<ScreenFit>();
    fit->camera = cam;
    fit->scaler = BuildCanvas();
}

void DemoScene::BuildBoard() {
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            // Cell centres: the board starts at x (720 - 616) / 2 = 52, so the first cell is
            // centred at (96, 194).
            float x = kBoardX + (c + 0.5f) * kCell, y = kBoardY + (r + 0.5f) * kCell;
            WorldSprite("board_cell", x, y, kCell, -15);
            // One step right adds 2 to the index and one step down adds 3 or 4, so neighbouring
            // candies never match. Row 2, column 1 gives 6 + 2 + 1 = 9, modulo 6 is 3: green.
            std::string piece = r == 3 && c == 3 ? "special_colorbomb"
                                : r == 5 && c == 5 ? "mystery_box"  // no art: the generated placeholder
                                                   : kCandies[(r * 3 + c * 2 + r / 2) % 6];
            WorldSprite(piece, x, y, kCell - 12, -9);
            // Row 3 carries the special marks, one order above the candies they cover; its middle
            // column already holds a special as the piece itself.
            const char* special = r != 3 ? nullptr
                                  : c == 1 ? "special_row"
                                  : c == 2 ? "special_column"
                                  : c == 4 ? "special_square"
                                  : c == 5 ? "special_plane"
                                           : nullptr;
            if (special) WorldSprite(special, x, y, kCell - 12, -8);
        }
    // A swap hint along the bottom row.
    auto* line = GameObject::Create("hint")->AddComponent<LineRenderer>();
    // Row 6 is centred at 150 + 572 = 722. The line runs from the centre of column 0 to that of
    // column 2, x 96 to 272, and its order 10 puts it over all the board's sprites.
    float y = kBoardY + 6.5f * kCell;
    line->SetPositions({PageToWorld(kBoardX + 0.5f * kCell, y), PageToWorld(kBoardX + 2.5f * kCell, y)});
    line->SetWidth(0.08f, 0.08f);
    line->SetColors({1, 1, 1, 0.35f}, {1, 1, 0.6f, 1});
    line->SetSortingOrder(10);
}

CanvasScaler* DemoScene::BuildCanvas() {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetMatchWidthOrHeight(0.5f);

    auto* title = Label(root, "<color=#FFD94D>Candy</color> Demo", 0, 40, 720, 90, 64, Color::White());
    title->SetAlignment(TextAlign::Center);

    Picture(root, "panel", 60, 790, 600, 330);
    Color ink{0.35f, 0.12f, 0.3f, 1};
    Label(root, "Sweet world!", 60, 815, 600, 60, 40, ink);
    Label(root, "Привет, мир! <color=#1A66B3>مرحبا بالعالم</color>", 60, 875, 600, 60, 34, ink);
    Label(root, "你好，甜蜜的世界！", 60, 935, 600, 60, 36, {0.75f, 0.2f, 0.2f, 1});

    // Fill meters: a level bar filling from the left and a radial timer over a faded candy.
    Picture(root, "", 110, 1010, 360, 30)->SetColor({0.3f, 0.1f, 0.3f, 0.35f});
    // Same rectangle as the dark strip before it, which stays visible where the bar is not filled.
    auto* bar = Picture(root, "", 110, 1010, 360, 30);
    bar->SetColor({1, 0.55f, 0.2f, 1});
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.65f);
    Picture(root, "candy_green", 520, 990, 72, 72)->SetColor({1, 1, 1, 0.3f});
    auto* meter = Picture(root, "candy_green", 520, 990, 72, 72);
    meter->SetFillMethod(FillMethod::Radial360);
    meter->SetFillOrigin(2);
    meter->SetFillAmount(0.7f);

    // The button counts its clicks in its caption.
    auto* buttonImage = Picture(root, "button", 210, 1150, 300, 110);
    auto* button = buttonImage->gameObject().AddComponent<Button>();
    auto* caption = Label(&buttonImage->gameObject(), "Play", 0, 0, 300, 96, 48, Color::White());
    // Box computed an offset from the page centre, but the caption's parent is the button, so it
    // is replaced with one from the button's centre.
    caption->rectTransform().SetAnchoredPosition({0, 7});
    // The count must outlive this function, so the listener shares its ownership. It is raised
    // before use: the first click shows "Played 1".
    auto clicks = std::make_shared<int>(0);
    Ref<Text> captionRef(caption);
    button->AddListener([captionRef, clicks] {
        if (Text* t = captionRef.TryGet()) t->SetText("Played " + std::to_string(++*clicks));
    });

    // The spinner at the title's right, turned by the demo's motion component.
    auto* spinner = Picture(root, "candy_blue", 612, 60, 72, 72);
    spinner->SetRaycastTarget(false);
    // The component turns the object it sits on, the spinner, while the meter it fills is a
    // separate image.
    spinner->gameObject().AddComponent<DemoMotion>()->meter = meter;
    return scaler;
}

} // namespace engine::sdl
