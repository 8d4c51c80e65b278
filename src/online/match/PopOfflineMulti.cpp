/*
 * Builds the dialog for a lost connection, a spinner around an offline sign above a single button,
 * and connects that button to the action in the payload when the pop-up starts.
 */
#include "online/match/PopOfflineMulti.h"

#include "online/match/Spinning.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/OnlinePayloads.h"

namespace {

constexpr float spinnerSize = 96;
constexpr float glyphSize = 36;

} // namespace

void PopOfflineMulti::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopOfflineMulti>(root, "CONNECTION_LOST");
    // With the close button hidden, the user can leave this dialog just by playing offline.
    btClose.Hidden();
    const auto sign = ui::Stack(content).Size(spinnerSize).AlignSelf(ui::Align::Center);
    ui::Icon(sign, "Icons/spinner", spinnerSize, theme::brassLight).Node().Add<Spinning>();
    ui::Icon(sign, "Icons/offline", glyphSize).Anchor(ui::anchor::Center);
    ui::Text(content, theme::body, Tr("POP_UP_OFFLINE")).Centered().Margin(theme::gapTiny, theme::gapSmall);
    menu.btPlayOffiline = ui::TextButton(content, "btPlayOffline", theme::primaryButton, Tr("PLAY_OFFLINE"));
}

void PopOfflineMulti::OnStart()
{
    const DataPopUpOfflineMulti* data = Payload<DataPopUpOfflineMulti>();
    // Without a payload or an action, the button gets no handler here.
    if (data && data->actionBtPlayOffline) btPlayOffiline->OnClick.Add(this, data->actionBtPlayOffline);
}
