/*
 * Shows a challenge with the opponent's picture and two buttons, and plays a sound. `Build` makes
 * the parts with no text; `HandleDataRuntime` fills them from the payload once the pop-up starts,
 * and `SetButton` gives each button its label and its handler.
 */
#include "online/match/PopUpChallenge.h"

#include "shell/HandleSounds.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/Globals.h"
#include "state/payloads/OnlinePayloads.h"

namespace {

constexpr float chimeVolume = 0.7f;
constexpr float avatarSize = 104;

} // namespace

void PopUpChallenge::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopUpChallenge>(root, "CHALLENGE_TITLE");
    btClose.Hidden();
    menu.audioSource = root.Add<engine::AudioSource>();
    menu.imgFoe = view::Avatar(ui::Row(content).Justify(ui::Justify::Center), avatarSize);
    menu.message = ui::Text(content).FontSize(19).Centered().Margin(theme::gapTiny, theme::gapSmall);

    const auto buttons = ui::Row(content, theme::gap);
    menu.btNo = ui::TextButton(buttons, "btNo", theme::secondaryButton).Grow();
    menu.btYes = ui::TextButton(buttons, "btYes", theme::primaryButton).Grow();
}

void PopUpChallenge::HandleDataRuntime()
{
    const DataPopUpChallenge* data = Payload<DataPopUpChallenge>();
    if (!data) return;

    message->SetText(data->message);
    SetButton(*btNo, data->textBtNo, data->actionBtNo);
    SetButton(*btYes, data->textBtYes, data->actionBtYes);
    // The payload's picture comes first, then the current opponent's. If neither is there, the
    // picture set by `Build` stays.
    if (const engine::Sprite& known = data->spriteAvatar ? data->spriteAvatar : Globals::FOE_AVATAR)
        imgFoe->sprite = known;
    // Only a friend's challenge names its picture, and the friend is not the current opponent.
    if (!data->nameAvatar.empty()) uiManager->SetAvatarImage(data->nameAvatar, false, imgFoe);
    HandleSounds::instance->PlaySoundFromResources("Audio/Notification", audioSource, 0, chimeVolume);
}

// A button without an action simply closes the pop-up. Handlers are added and not replaced, so a
// second call for the same button would make one press run both.
void PopUpChallenge::SetButton(ui::Button& button, const std::string& text,
                               const std::function<void()>& action)
{
    button.SetText(text);
    if (action)
        button.OnClick.Add(this, action);
    else
        button.OnClick.Add(this, &PopUpChallenge::ClosePopUp);
}
