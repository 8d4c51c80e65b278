/*
 * Shows, refills and closes the wait overlay. `Update` either turns the spinner or rewrites the
 * download's percentage from `Loader::progress`, as `isAnimated` says. A timer may close the
 * overlay, and closing it by any way cancels that timer.
 */
#include "shell/PopUpLoadingMenu.h"

#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Loader.h"
#include "shell/UI_Manager.h"

namespace {

constexpr float patience = 20;
constexpr float framesPerSecond = 60;

} // namespace

void PopUpLoadingMenu::ShowPopUp(std::any data, bool launchException)
{
    // The cast gives null for empty data or another type, and the earlier content then stays.
    if (const auto* content = std::any_cast<DataPopUpLoading>(&data)) HandleData(*content);
    PopUp::ShowPopUp();
    if (launchException) Invoke(&PopUpLoadingMenu::LaunchException, patience);
}

void PopUpLoadingMenu::ClosePopUp()
{
    // Otherwise a timer from this showing could close a later one before its time.
    CancelInvoke(&PopUpLoadingMenu::LaunchException);
    PopUp::ClosePopUp();
}

void PopUpLoadingMenu::OnDisable()
{
    button->OnClick.Clear();
}

void PopUpLoadingMenu::Update()
{
    if (isAnimated) {
        // Scaled by the frame's length, so the speed does not hang on the frame rate: at -5 and a
        // sixtieth of a second, the turn is -5 degrees.
        const float turn = speedRotation * framesPerSecond * engine::Time::RealDelta();
        imgTrans->SetLocalRotation(imgTrans->LocalRotation() * engine::FromEuler({0, 0, turn}));
    } else {
        // Built anew from the kept message at each update, so percentages do not pile up in the
        // label.
        msg->SetText(fmt::format("{} {}%", engine::Trim(msgDownloadTranslate), Loader::progress));
    }
}

void PopUpLoadingMenu::HandleData(const DataPopUpLoading& data)
{
    msg->SetText(data.msg);
    isAnimated = data.isAnimated;
    if (!isAnimated) msgDownloadTranslate = data.msg;
    // Restores the spinner after a showing that had its own picture.
    image->sprite = data.sprite ? data.sprite : spriteLoading;

    // Refilled while it is still up, the overlay must not keep the earlier action.
    button->OnClick.Clear();
    button->SetActive(data.showButton);
    if (!data.showButton) return;
    button->SetText(data.textButton);
    if (data.action)
        button->OnClick.Add(this, data.action);
    else
        button->OnClick.Add(this, &PopUpLoadingMenu::CloseWaitOverlay);
}
