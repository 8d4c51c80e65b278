#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Theme.h"

namespace ui {

// A text that wraps, and shrinks when its box is too small. It is plain unless it opts into markup.
class Label : public Box {
public:
    enum class Wrap {
        Lines,
        OneLine,  // shrinks to stay on one line
        Ellipsis, // stays on one line, shrinks a little and then ends in "…": for what players have written
    };

    explicit Label(TextStyle style = theme::body) : style(style) {}

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    void SetStyle(TextStyle newStyle);
    void SetColor(Color color) { style.color = color; }
    void SetFontSize(float points);
    void SetAlign(engine::TextAlign newAlign);
    void SetWrap(Wrap newWrap);
    // Never for what a player typed.
    void SetRich(bool isRich);

    // Whether the text spills out of the box even at its smallest.
    bool Overflows() const { return overflows; }

private:
    using Block = std::shared_ptr<const engine::TextBlock>;

    Measured MeasureContent(float maxWidth) override;
    void ArrangeContent(engine::Rect area) override;
    void Draw(const Appearance& appearance, engine::DrawList& list) override;

    void Changed();
    Block LayOut(std::string_view shown, float zoom, float maxWidth) const;
    Block AtFullSize(float maxWidth);
    Block Shortened(float zoom, float maxWidth) const;

    std::string text;
    TextStyle style;
    engine::TextAlign align = engine::TextAlign::Left;
    Wrap wrap = Wrap::Lines;
    bool rich = false;
    bool overflows = false;
    Block unwrapped;
    Block block;
};

} // namespace ui
