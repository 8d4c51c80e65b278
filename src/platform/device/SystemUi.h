#pragma once

#include "engine/ui/Kit.h"

// What a phone draws by itself: dialogs, cards and toasts that lie above every scene, outlive scene loads
// and work at time scale 0. They carry their own texts, since the game's tables lie in a higher layer.
namespace platform::SystemUi {

constexpr int BannerOrder = 8000;
constexpr int FrontOrder = 9000;

struct Phrase {
    const char* italian;
    const char* english;

    std::string operator()() const;
};

// A canvas that stays until its node is destroyed.
ui::Piece<ui::Canvas> Overlay(std::string name, int sortOrder);

// A modal card: a title, a message, room for more, and a row of answers.
class Dialog {
public:
    Dialog(std::string name, Phrase title, Phrase message);

    const ui::Piece<ui::Box>& Body() const { return body; }
    // A button that closes the dialog and runs `chosen`.
    ui::Piece<ui::Button> AddAnswer(std::string name, const ui::ButtonStyle& style, Phrase text,
                                    std::function<void()> chosen) const;

private:
    ui::Piece<ui::Canvas> canvas;
    ui::Piece<ui::Box> body, answers;
};

void Toast(Phrase text);

} // namespace platform::SystemUi
