#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Box.h"

namespace ui {

// A field that the player types in, on one line or several. Its text is always shown literally.
class InputField : public Box {
public:
    engine::Event<const std::string&> OnValueChanged;
    engine::Event<const std::string&> OnSubmit;  // Enter in a one-line field, before the end of the edit
    engine::Event<const std::string&> OnEndEdit; // the field lost the keyboard
    int characterLimit = 0;                      // 0 for none
    bool multiLine = false;

    std::string Text() const;
    // Cut to the limit; raises `OnValueChanged` when it differs.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string text);

    // Takes or gives up the keyboard.
    void Activate();
    void Deactivate();
    bool IsFocused() const;

private:
    friend class Stage;

    void OnAttach() override;
    void OnDisable() override { Deactivate(); }
    void ArrangeContent(engine::Rect area) override;
    void Draw(const Appearance& appearance, engine::DrawList& list) override;
    bool IsControl() const override { return true; }
    void OnRelease(Vec2 point, bool tapped) override;
    bool OnKey(engine::Key key) override;

    void Insert(std::string_view typed);
    void Erase(std::size_t index);
    void Edited();
    void MoveCaret(std::size_t index);
    void Blink() { caretShown = !caretShown; }
    engine::Rect CaretRect(std::size_t index) const;
    std::size_t IndexNear(Vec2 blockPoint) const;
    Vec2 BlockCorner() const;

    std::u32string characters;
    std::string placeholder;
    std::size_t caret = 0;
    bool caretShown = false;
    Vec2 scroll{0};
    std::shared_ptr<const engine::TextBlock> block;
    std::shared_ptr<const engine::TextBlock> placeholderBlock;
};

} // namespace ui
