/*
 * Builds the panel of search results and moves it in and out. Opening plays a slide and empties
 * the list for new results; closing plays the reverse and hides the panel later through a delayed
 * call. That pending call also marks a panel as closing, which both `Open` and `Close` check.
 */
#include "online/friends/UserChoice.h"

#include "shell/LangTranslate.h"

namespace {

// Longer than the 0.3 s slide, so the panel has finished moving before it is hidden.
constexpr float hideDelay = 0.5f;
constexpr float rise = 60;
constexpr engine::Tween slide{.duration = 0.3f, .ease = engine::Ease::Out};

} // namespace

UserChoice& UserChoice::Build(ui::Parent stage, std::string_view titleKey, std::function<void()> close)
{
    const auto panel =
        ui::Panel(stage, theme::dialog).Padding(theme::gapSmall).Gap(0).BlockTouches().Hidden();
    UserChoice& choice = panel.Node().Add<UserChoice>();

    const auto header = ui::Row(panel).Padding({theme::gap, theme::gapTiny, theme::gapTiny, 0});
    ui::Text(header, theme::heading, Tr(titleKey)).Grow().OneLine();
    ui::IconButton(header, "btCloseChoice", "Icons/close").OnClick(choice, std::move(close));
    choice.contentListSearch = ui::List(panel);

    const auto show = [panel](float openness) {
        panel->alpha = openness;
        // The offset runs from -60 when closed through -30 halfway to 0 when open.
        panel.Node().SetOffset({0, rise * (openness - 1)});
    };
    choice.animatorChoiceUsers = panel.Node().Add<engine::Animator>();
    choice.animatorChoiceUsers->Define("OpenUsersChoice", {slide, show});
    choice.animatorChoiceUsers->Define("CloseUsersChoice", {slide, [show](float t) { show(1 - t); }});
    return choice;
}

bool UserChoice::Open()
{
    // A panel that is still closing counts as closed. This has to be read before the next line
    // cancels the pending call that shows it.
    const bool opens = !IsActive() || IsInvoking(&UserChoice::HideUserChoice);
    CancelInvoke(&UserChoice::HideUserChoice);
    SetActive(true);
    if (opens) animatorChoiceUsers->Play("OpenUsersChoice");
    // Also done when the panel was already open, so a new search never adds to the old results.
    RemoveAllFromSearchList();
    contentListSearch->ScrollToTop();
    return opens;
}

bool UserChoice::Close()
{
    // A repeated close neither restarts the slide nor postpones the hiding.
    if (!IsActive() || IsInvoking(&UserChoice::HideUserChoice)) return false;
    animatorChoiceUsers->Play("CloseUsersChoice");
    Invoke(&UserChoice::HideUserChoice, hideDelay);
    return true;
}

void UserChoice::HideUserChoice()
{
    // The results are removed only now, so they remain visible while the panel slides away.
    RemoveAllFromSearchList();
    SetActive(false);
}

void UserChoice::RemoveAllFromSearchList()
{
    contentListSearch->Content()->GetNode().DestroyChildren();
}
