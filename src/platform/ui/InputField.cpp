/*
 * Edits a string frame by frame while the field is focused and its object is the EventSystem's
 * selection. Changes to the text go through Assign, which cuts to the limit, stores and refreshes
 * the display; SetText adds the change event. An edit ends in DeactivateInputField, which sends
 * onEndEdit, or in OnDisable, which does not.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

namespace engine {

// ---- Text

bool InputField::Assign(const std::string& text) {
    std::string clean = characterLimit_ > 0 ? TextMeasure::Prefix(text, size_t(characterLimit_)) : text;
    // Compared after the cut, so typing into a full field sends no event: with limit 3, "abcd" is
    // cut to "abc" and equals the old text.
    if (clean == text_) return false;
    text_ = std::move(clean);
    Refresh();
    return true;
}

void InputField::SetText(const std::string& text) {
    if (Assign(text)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Cuts the present text to the new limit; listeners are called only if that shortens it.
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.TryGet()) {
        // Keeps typed markup from being read as formatting.
        t->SetRichText(false);
        t->SetText(text_);
    }
    if (Graphic* p = placeholder_.TryGet()) p->SetEnabled(text_.empty());
}

// ---- Focus

InputField* InputField::Focused() {
    GameObject* sel = EventSystem::selected();
    if (!sel) return nullptr;
    // Needs both the selection and focused_, because a field that lost the selection keeps its
    // flag until its next Update.
    for (auto* f : sel->GetComponents<InputField>())
        if (f->focused_) return f;
    return nullptr;
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    EventSystem::SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this method again returns at once and
    // onEndEdit is not sent twice.
    focused_ = false;
    if (EventSystem::selected() == &gameObject()) EventSystem::SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    // Hidden while editing: the edit just stops (no end-of-edit call).
    focused_ = false;
    if (EventSystem::selected() == &gameObject()) EventSystem::SetSelected(nullptr);
}

// ---- Typing

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::selected() != &gameObject() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Edits a copy and applies it once, so a frame sends at most one change event. Backspaces act
    // before the text typed in the same frame.
    std::string edited = text_;
    bool done = false;
    for (auto& key : Input::KeysDownThisFrame()) {
        if (key == "backspace") TextMeasure::PopBack(edited);
        else if (key == "return") done = true;
    }
    for (char c : Input::TextTyped())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) edited += c;
    SetText(edited);
    // Comes after SetText, so onEndEdit gets the text typed in this frame.
    if (done) DeactivateInputField();
}

} // namespace engine
