/*
 * Plays a level's tutorial one step at a time over the board. Start parses the file and enters a
 * loop: NextData clears the last step and waits if the step asks for it, NextS copies the step
 * into the fields, and Next builds the display for its type. ClickNextStep brings control back to
 * NextData, whether the call comes from the next button, a press, a timer or other game code. The
 * static fields carry the current step to other code, and stepNumber against GuideCount decides
 * when Close ends it. Close and NoTutorial both set closed_, destroy the object and start GameUI's
 * IESendSkill.
 */
#include "board_ui/GuideUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "board_ui/GameUI.h"
#include "board_ui/GuideHandPoint.h"
#include "data/DataKey.h"
#include "data/DataMathLangauge.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/AnimSkeleton.h"
#include "shell/UiBuild.h"

namespace game {

namespace {

// propsIndex goes back to -1 and not 0, because 0 is a real booster index.
engine::StaticReset level_("GuideUI", engine::StaticScope::Level, [] {
    GuideUI::instance.Reset();
    GuideUI::isGuideIng = false;
    GuideUI::click11 = false;
    GuideUI::stepNumber = 0;
    GuideUI::GuideType = "";
    GuideUI::GuideObj = {};
    GuideUI::propsIndex = -1;
});

// A bad tutorial file: the reader closes the tutorial where it stands, naming the file and the fault.
struct GuideError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Names the file in the log warnings.
std::string FileOf(int level) { return std::string(MyvelmoraData::kGuideFolder) + "/" + MyvelmoraData::GuideFileName(level); }

// A value of the file as text: texts as they stand, numbers as written.
std::string AsText(const engine::Json& v) {
    // Texts and numbers come out alike, so a step type written as 3 or as "3" matches the same
    // comparison in Next. Booleans, null, arrays and objects throw.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number()) return v.dump();
    throw GuideError("is neither a text nor a number");
}

// The whole text must be one integer that fits an int. "12" passes; "12a", an empty text, "+5" and
// the number 134.85 all throw, the last because parsing stops at the point.
int AsInt(const engine::Json& v, const std::string& what) {
    const std::string text = AsText(v);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw GuideError(what + " \"" + text + "\" is no integer");
    return value;
}

// The reference points into the given object, so that object must outlive its use. The callers
// here read from guideJsonData, which stays put after Start.
const engine::Json& Member(const engine::Json& object, const std::string& name, const std::string& where) {
    if (!object.is_object()) throw GuideError(where + " is not an object");
    const auto it = object.find(name);
    if (it == object.end()) throw GuideError(where + " has no \"" + name + "\"");
    return *it;
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

} // namespace

std::string GuideUI::Key(const char* row) { return DataKey::Instance().GetKeyAndType(row, DataKeyType::OutKey); }

// ---- start

void GuideUI::Start() {
    const int level = UserData::DB_SelectLevel();
    const std::string text = MyvelmoraData::LoadGuideDatavelmora_Text(level);
    // An empty text is an ordinary level without a tutorial, so it ends quietly, while a file that
    // fails to parse is logged first.
    if (text.empty()) return NoTutorial();
    try {
        guideJsonData = engine::ParseJson(text);
        GuideCount = AsInt(Member(guideJsonData, Key("Guide_1"), "the tutorial"), "its step count");
    } catch (const std::exception& e) {
        engine::Log::Warning("the tutorial " + FileOf(level) + " is not played: " + e.what());
        return NoTutorial();
    }
    // Set only once the file has been read, so the static calls find no tutorial when there is
    // nothing to play. A step count of 0 still gets this far, and NextData then closes at once
    // because 0 < 1.
    instance = this;
    stepNumber = 1;
    NextData();
}

void GuideUI::NoTutorial() {
    isGuideIng = false;
    closed_ = true;
    // The routine is started on the GameUI because this object is destroyed on the next line.
    if (GameUI* ui = GameUI::instance.TryGet()) ui->StartRoutine(ui->IESendSkill());
    engine::GameObject::Destroy(&gameObject());
}

void GuideUI::OnDestroy() {
    // The reference is cleared only if it still names this object, so a late destruction cannot
    // drop a newer tutorial.
    if (instance.TryGet() == this) instance.Reset();
}

// ---- the steps

void GuideUI::NextData() {
    ClearGridHightLayer();
    if (GuideCount < stepNumber) return Close();
    isGuideIng = true;
    std::string t;
    try {
        const engine::Json& steps = Member(guideJsonData, Key("Guide_3"), "the tutorial");
        t = AsText(Member(Member(steps, "Step" + std::to_string(stepNumber), "its steps"), "Time", "the step"));
    } catch (const std::exception&) {
        t.clear();  // no wait before this step
    }
    float seconds = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), seconds);
    // "1.5" waits one and a half seconds. A text that is empty or not wholly a number, such as
    // "1.5s", shows the step at once.
    if (!t.empty() && ec == std::errc() && end == t.data() + t.size()) StartRoutine(IENExts(seconds));
    else NextS();
}

engine::Routine GuideUI::IENExts(float time) {
    co_await engine::WaitSeconds(time);
    NextS();
}

// Loads step stepNumber into the fields, then shows it. Any fault in the step is logged and closes
// the tutorial, so play goes on without the remaining steps.
void GuideUI::NextS() {
    // Cleared a second time because a wait may lie between NextData and this point.
    ClearGridHightLayer();
    if (GuideCount < stepNumber) return Close();
    game1 = game2 = nullptr;
    isGuideIng = true;
    const std::string where = "step " + std::to_string(stepNumber);
    try {
        const engine::Json& steps = Member(guideJsonData, Key("Guide_3"), "the tutorial");
        const engine::Json& step = Member(steps, "Step" + std::to_string(stepNumber), "its steps");
        GuideType = AsText(Member(step, Key("Guide_4"), where));
        // The value is not used, but the property must exist: a step without it throws and ends
        // the tutorial.
        Member(step, Key("Guide_5"), where);
        PanelText = DataMathLangauge::Instance().GetKeyAndType(AsText(Member(step, Key("Guide_6"), where)));
        PanelPosX = AsInt(Member(step, Key("Guide_7"), where), where + "'s x");
        PanelPosY = AsInt(Member(step, Key("Guide_8"), where), where + "'s y");

        // Emptied first, so a step with no cell list, or an empty one, does not inherit the cells
        // of the step before.
        GuideObj = {};
        const auto cells = step.find(Key("Guide_9"));
        if (cells != step.end() && cells->is_array() && !cells->empty()) {
            const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
            // Without level data the grid is 0 by 0, which the rest of the code treats as a step
            // without cells.
            const int height = level ? level->GribVisibleSize.height : 0, width = level ? level->GribVisibleSize.width : 0;
            BoardGrid<std::string> grid(height, width, "0");
            // Too few rows or columns are a fault; surplus ones are ignored.
            if (int(cells->size()) < height) throw GuideError(where + "'s cells have fewer rows than the board");
            for (int i = 0; i < height; ++i) {
                const engine::Json& row = (*cells)[size_t(i)];
                if (!row.is_array() || int(row.size()) < width)
                    throw GuideError(where + "'s cell row " + std::to_string(i) + " is shorter than the board");
                // The file lists the top row first and the board counts from the bottom, so rows
                // are flipped. On a board 9 high, file row 0 goes to grid row 8 and file row 8 to
                // grid row 0.
                for (int j = 0; j < width; ++j) grid.at(height - 1 - i, j) = AsText(row[size_t(j)]);
            }
            // Moved in only when complete, so a fault halfway through leaves GuideObj empty and
            // not half filled.
            GuideObj = std::move(grid);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("the tutorial " + FileOf(UserData::DB_SelectLevel()) + " ends at " + where + ": " + e.what());
        return Close();
    }
    // Raised before the step is shown, so an advance that comes while it is on screen loads the
    // following one.
    stepNumber += 1;
    Next();
}

// Resets the shared parts to a common start and then lets the step type change them. Types that
// leave guiWarnBt visible can be advanced with that button; types that hide it need the advance to
// come from a press, the board or a booster.
void GuideUI::Next() {
    propsIndex = -1;
    SetShown(hand ? engine::Ref<engine::GameObject>(&hand->gameObject()) : engine::Ref<engine::GameObject>(), false);
    auto* nextRect = guiWarnBt ? &engine::RectTransform::Ensure(*guiWarnBt) : nullptr;
    // Puts the button back to height 0, since the tween at the end of this method left it at -160
    // in the step before.
    if (nextRect) nextRect->SetAnchoredPosition({134.85f, 0});
    SetShown(guiWarnBt, true);
    ShowMask();
    if (guiWarnPanel) {
        engine::RectTransform::Ensure(*guiWarnPanel).SetAnchoredPosition({0, -1000});
        guiWarnPanel->SetActive(true);
        // The panel rises from 1000 units below to its place. The file's y is stretched by 1.6, so
        // a y of 100 ends at 160, while x is taken as it is.
        engine::Tweens::LocalMove(guiWarnPanel.Get(), {float(PanelPosX), float(PanelPosY) * 1.6f, 0}, 0.4f);
    }
    if (guiWarnText) guiWarnText->SetText(PanelText);
    const bool withCells = GuideObj.rows() > 0 && GuideObj.cols() > 0;
    const auto placeFishHand = [this](float y) {
        if (fishui_hand) fishui_hand->transform().SetLocalPosition({20, y, 0});
    };

    if (GuideType == "1") {
        if (withCells) {
            SetShown(guiWarnBt, false);
            LightCells(true);
            // Cells marked "2" are the ones to act on, gathered from the bottom row up and left to
            // right. Two or more make a swap of the first two; a single one makes a tap. Other
            // nonzero cells are lit but get no hand.
            std::vector<std::pair<int, int>> marked;
            for (int row = 0; row < GuideObj.rows(); ++row)
                for (int col = 0; col < GuideObj.cols(); ++col)
                    if (GuideObj.at(row, col) == "2") marked.emplace_back(row, col);
            if (marked.size() >= 2) {
                game1 = LevelControl::PieceAt(marked[0].first, marked[0].second);
                game2 = LevelControl::PieceAt(marked[1].first, marked[1].second);
                // Without both pieces there is no swap to show, so the hand stays hidden while the
                // cells remain lit.
                if (game1 && game2 && hand) {
                    const engine::Vec3 a = DatavelmoraManager::GetPositionByRowCol(marked[0].first, marked[0].second);
                    const engine::Vec3 b = DatavelmoraManager::GetPositionByRowCol(marked[1].first, marked[1].second);
                    hand->gameObject().transform().SetPosition(BoardToTop((a + b) * 0.5f));
                    // Half the way between the pieces, in the hand's own units.
                    const engine::Vec3 from = BoardToTop(a), to = BoardToTop(b);
                    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
                    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
                    // The larger of the two distances is used, since a swap runs along one axis.
                    // Pixels are divided by the canvas scale: pieces 120 pixels apart at scale 1.5
                    // give a slide of 40 units.
                    hand->slide = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 2 / scale;
                    hand->gameObject().SetActive(true);
                    // Differing rows mean an up and down swap, the same row a left and right one.
                    // Cells (3,2) and (4,2) play kClipUD, (3,2) and (3,3) play kClipLR.
                    if (handPointAnim)
                        handPointAnim->Play(marked[0].first != marked[1].first ? GuideHandPoint::kClipUD : GuideHandPoint::kClipLR);
                }
            } else if (marked.size() == 1) {
                const auto [row, col] = marked[0];
                game1 = LevelControl::PieceAt(row, col);
                // A single guided cell in the top row has none above it: the hand taps on it alone.
                game2 = row + 1 < GuideObj.rows() ? LevelControl::PieceAt(row + 1, col) : nullptr;
                if (game1 && hand) {
                    engine::Vec3 at = DatavelmoraManager::GetPositionByRowCol(row, col);
                    // With a piece above, the hand stands midway between the two; otherwise it
                    // stands on the marked cell itself.
                    if (game2) at = (at + DatavelmoraManager::GetPositionByRowCol(row + 1, col)) * 0.5f;
                    hand->gameObject().transform().SetPosition(BoardToTop(at));
                    if (handPointAnim) handPointAnim->Play(GuideHandPoint::kClipClick);
                    hand->gameObject().SetActive(true);
                    placeFishHand(-130);
                }
            }
        }
    } else if (GuideType == "11") {
        // Only arms the flag; Update watches for the press and advances.
        click11 = true;
        if (withCells) {
            SetShown(guiWarnBt, false);
            LightCells(true);
        }
    } else if (GuideType == "2") {
        placeFishHand(-70);
        if (GameUI* ui = GameUI::instance.TryGet()) ui->SetTargetHightLayer();
    } else if (GuideType == "3" || GuideType == "4" || GuideType == "5" || GuideType == "14") {
        // Turns the step type into a booster index: "3", "4" and "5" give 0, 1 and 2, and "14"
        // gives 3.
        const int b = GuideType == "3" ? 0 : GuideType == "4" ? 1 : GuideType == "5" ? 2 : 3;
        placeFishHand(-70);
        SetShown(guiWarnBt, false);
        propsIndex = b;
        // The button's point is already on the canvases' plane.
        if (GameUI* ui = GameUI::instance.TryGet()) {
            // SetPropsHightLayer lifts the button and returns its point. That goes to HandClickAt
            // and not HandClickAnim, which would convert it as if it were a board position.
            const engine::Vec2 at = ui->SetPropsHightLayer(b);
            HandClickAt({at.x, at.y, 0});
        }
    } else if (GuideType == "6") {
        placeFishHand(-70);
        SetShown(guiWarnBt, false);
        HightLayerShow(1);
    }
    if (guiWarnBt) {
        engine::RectTransform* rect = &engine::RectTransform::Ensure(*guiWarnBt);
        // The x is read back so that only the height changes. The tween also runs for a hidden
        // button, which has no visible effect.
        engine::Tweens::AnchoredPosition(rect, engine::Vec2{rect->anchoredPosition().x, -160}, 0.4f);
    }
}

void GuideUI::HandClickAnim(engine::Vec3 world) { HandClickAt(BoardToTop(world)); }

// Expects a point already on the canvas plane; board positions go through HandClickAnim, which
// converts them first.
void GuideUI::HandClickAt(engine::Vec3 canvasPoint) {
    if (!hand) return;
    hand->gameObject().SetActive(true);
    hand->gameObject().transform().SetPosition(canvasPoint);
    if (handPointAnim) handPointAnim->Play(GuideHandPoint::kClipClick);
}

// Looks for cells marked "1", where type "1" steps look for "2". There is one hand, so if several
// marked cells hold a piece, the last one scanned keeps it: the highest row, and the rightmost
// cell in it.
void GuideUI::HightLayerShow(int click) {
    if (GuideObj.rows() == 0 || GuideObj.cols() == 0) return;
    SetShown(guiWarnBt, false);
    LightCells(true);
    for (int row = 0; row < GuideObj.rows(); ++row)
        for (int col = 0; col < GuideObj.cols(); ++col)
            if (GuideObj.at(row, col) == "1" && LevelControl::PieceAt(row, col) && click == 1)
                HandClickAnim(DatavelmoraManager::GetPositionByRowCol(row, col));
}

void GuideUI::LightCells(bool withCells) {
    if (!withCells) return;
    // Both "0" and an empty text leave a cell dark; any other value lights it.
    for (int row = 0; row < GuideObj.rows(); ++row)
        for (int col = 0; col < GuideObj.cols(); ++col)
            if (const std::string& v = GuideObj.at(row, col); v != "0" && !v.empty()) LevelControl::SetGridHightLayer(row, col);
}

void GuideUI::Update() {
    if (click11 && engine::Input::PointerDown()) {
        // Cleared before advancing, because the next step may load within this call and set the
        // flag again if it too is of type "11". Clearing it afterwards would lose that.
        click11 = false;
        ClickNextStep();
    }
}

// ---- advancing

void GuideUI::ClickNextStep() {
    GuideUI* guide = instance.TryGet();
    // closed_ is tested as well, so a call that arrives after Close cannot start another step.
    if (!isGuideIng || !guide || guide->closed_) return;
    guide->NextData();
}

void GuideUI::Wait() {
    if (GuideUI* guide = instance.TryGet(); guide && !guide->closed_) guide->StartRoutine(guide->WaitIE());
}

engine::Routine GuideUI::WaitIE() {
    SetShown(hand ? engine::Ref<engine::GameObject>(&hand->gameObject()) : engine::Ref<engine::GameObject>(), false);
    co_await engine::WaitSeconds(1.2f);
    // The tutorial may have ended during the wait; ClickNextStep checks its state again before it
    // does anything.
    ClickNextStep();
}

void GuideUI::ClickNextStepIE() {
    // Dropping the pending routine makes repeated presses count once. Presses at 0 s and 0.2 s
    // give a single advance at 0.5 s.
    nextCor.Stop();
    nextCor = StartRoutine(NextStepIE());
}

engine::Routine GuideUI::NextStepIE() {
    co_await engine::WaitSeconds(0.3f);
    ClickNextStep();
}

void GuideUI::Skip() {
    ClearGridHightLayer();
    Close();
}

// Reached from the last step, a faulty step and Skip. The closed_ test makes a second call do
// nothing, so IESendSkill is started once.
void GuideUI::Close() {
    if (closed_) return;
    closed_ = true;
    SetShown(guiSkipBt, false);
    ClearGridHightLayer();
    isGuideIng = false;
    click11 = false;
    engine::GameObject::Destroy(&gameObject());
    if (GameUI* ui = GameUI::instance.TryGet()) ui->StartRoutine(ui->IESendSkill());
}

// ---- highlights and the mask

void GuideUI::ClearGridHightLayer() {
    if (GuideUI* guide = instance.TryGet()) guide->ClearOwnHighlights();
    LevelControl::ClearGridHightLayer();
    if (GameUI* ui = GameUI::instance.TryGet()) ui->ClearHightLayer();
}

void GuideUI::ClearOwnHighlights() {
    SetShown(guiSkipBt, false);
    if (hand) hand->gameObject().SetActive(false);
    SetShown(maskPanel, false);
    SetShown(guiWarnPanel, false);
    SetShown(readtGoAnim, false);
}

// Goes from the board's world through the camera to window pixels and from there to the canvas
// plane. Without a main camera the result is the origin.
engine::Vec3 GuideUI::BoardToTop(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    engine::Vec3 at = engine::Canvas::WindowToWorld({screen.x, screen.y});
    at.z = 0;
    return at;
}

void GuideUI::ShowMask() {
    // Opened before the checks below, so the board's own mask shows even when the frame around it
    // cannot be laid out.
    LevelControl::OpenMask();
    if (!maskPanel) return;
    maskPanel->SetActive(true);
    // The board's rectangle on the canvas, from the corners of its visible cells.
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    auto* canvas = maskPanel->GetComponentInParent<engine::Canvas>();
    if (!level || !canvas || maskParts.size() < 4) return;
    // Half a cell is added on every side because the positions are cell centres. With a gridSize
    // of 1, nine cells have centres spanning 8, and the rectangle becomes 9 wide.
    const float half = DatavelmoraManager::gridSize / 2;
    const engine::Vec3 low = DatavelmoraManager::GetPositionByRowCol(0, 0) - engine::Vec3{half, half, 0};
    const engine::Vec3 high = DatavelmoraManager::GetPositionByRowCol(level->GribVisibleSize.height - 1,
                                                                     level->GribVisibleSize.width - 1) + engine::Vec3{half, half, 0};
    const engine::Vec3 a = BoardToTop(low), b = BoardToTop(high);
    // Sorted by value, so the rectangle holds whichever way the conversion orients the two
    // corners.
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x), bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const engine::Vec2 window = canvas->rootCanvas() ? canvas->rootCanvas()->sizeUnits() * scale : engine::Vec2{0, 0};
    const float W = window.x, H = window.y;
    // Above, below, left and right of the board, in window pixels (y up), then as canvas units.
    const float parts[4][4] = {{0, top, W, H}, {0, 0, W, bottom}, {0, bottom, left, top}, {right, bottom, W, top}};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* rect = maskParts[size_t(i)].TryGet();
        if (!rect) continue;
        // Stops a strip from getting a negative size when the board reaches past the window: with
        // top at 2100 and H at 2000, the strip above gets height 0.
        const float x0 = parts[i][0], y0 = parts[i][1], x1 = std::max(parts[i][2], x0), y1 = std::max(parts[i][3], y0);
        // The size is in canvas units, hence the division, while the position below stays in
        // window pixels and names the strip's middle.
        rect->SetSizeDelta({(x1 - x0) / scale, (y1 - y0) / scale});
        rect->transform().SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    }
}

// ---- the scene

GuideUI* GuideUI::Build(GameUI& gui) {
    engine::GameObject* root = ui::MakeCanvas("GuideUI", kTopOrder);
    // Switched off before the component is added, so the tutorial does not start while the scene
    // is being built.
    root->SetActive(false);
    auto* guide = root->AddComponent<GuideUI>();
    gui.GuideUIObj = root;

    engine::GameObject* mask = ui::MakeCanvas("maskPanel", kMaskOrder, root);
    engine::RectTransform::Ensure(*mask).StretchToParent();
    guide->maskPanel = mask;
    // The order must match the rows of parts in ShowMask, which pairs them by index. The 10 by 10
    // size lasts until ShowMask sets the real one.
    for (const char* name : {"above", "below", "left", "right"}) {
        engine::Image* dark = ui::MakeImage(mask, name, "", {10, 10}, {}, engine::Color(0, 0, 0, 0.6f));
        guide->maskParts.emplace_back(&engine::RectTransform::Ensure(dark->gameObject()));
    }
    mask->SetActive(false);

    // The text panel, with the panel's hand and the next button on it.
    engine::GameObject* panel = ui::MakeRect(root, "guiWarnPanel", {600, 230});
    ui::MakeImage(panel, "bg", "panel", {600, 230}, {})->SetRaycastTarget(false);
    guide->guiWarnText = ui::MakeText(panel, "guiWarnText", "", {400, 170}, {70, 12}, 36, ui::kPanelInk);
    guide->guiWarnText->SetWrap(true);
    engine::Image* fish = ui::MakeImage(panel, "fishui_hand", "hand_point", {90, 100}, {-220, 0});
    fish->SetRaycastTarget(false);
    guide->fishui_hand = &fish->gameObject();
    engine::Button* next = ui::MakeButton(panel, "guiWarnBt", "OK", {170, 80}, {134.85f, 0});
    // The listeners hold this reference and test it, so a press after the tutorial is gone does
    // nothing.
    const engine::Ref<GuideUI> ref = guide;
    next->AddListener([ref] {
        if (ref) ref->ClickNextStepIE();
    });
    guide->guiWarnBt = &next->gameObject();
    // Only the button's label is translated here; the panel text arrives translated from NextS.
    ui::Translate(*root, {ui::LabelOf(next)});
    panel->SetActive(false);
    guide->guiWarnPanel = panel;

    engine::Button* skip = ui::MakeButton(root, "guiSkipBt", "Skip", {160, 76});
    auto& skipRect = engine::RectTransform::Ensure(skip->gameObject());
    // Tied to the top right corner, so the offset below means 100 units in and 380 down on any
    // display size.
    skipRect.SetAnchors({1, 1}, {1, 1});
    skipRect.SetAnchoredPosition({-100, -380});
    skip->AddListener([ref] {
        if (ref) ref->Skip();
    });
    skip->gameObject().SetActive(false);
    guide->guiSkipBt = &skip->gameObject();

    // The pointing hand: its clips on the hand, its skeleton on a child that slides for a swap.
    engine::GameObject* handObj = ui::MakeRect(root, "GuideHandPoint", {120, 140});
    auto* handPoint = handObj->AddComponent<GuideHandPoint>();
    guide->hand = handPoint;
    guide->handPointAnim = handObj->AddComponent<engine::LegacyAnimation>();
    guide->handPointAnim->SetClips("guidehand");
    // The hand stays still until a step picks a clip for it.
    guide->handPointAnim->SetPlayAutomatically(false);
    handPoint->clips = guide->handPointAnim;
    engine::GameObject* skeleton = ui::MakeRect(handObj, "handPointAnim", {120, 140});
    handPoint->skeletonAnimationObj = skeleton;
    handPoint->skeletonAnimation = AnimSkeleton::AddToObject_UI(*skeleton, "handPointAnim");
    handObj->SetActive(false);
    return guide;
}

} // namespace game
