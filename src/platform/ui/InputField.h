#pragma once
// A one-line text entry: a click focuses it; while focused it takes the typed text and backspace
// from engine::Input, up to a character limit; return, a press elsewhere or losing the selection ends
// the edit. Shows its text through a Text element, and a placeholder while empty.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters (code points); 0 = no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.TryGet(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.TryGet(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The field being edited, if any (the window backend turns text input on while there is one).
    static InputField* Focused();

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool Assign(const std::string& text);  // true when the text changed
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

} // namespace engine
