/*
 * Builds the face-off screen and fills it from its payload: the boss above, the player below.
 * Build must have set the references before the data is handed out. The screen takes no input for
 * the match; a timer alone leads on to the table.
 */
#include "story/level/PopUpChallengeBoss.h"

#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/User.h"
#include "state/model/Player.h"
#include "state/payloads/StoryPayloads.h"
#include "story/StoryWorlds.h"
#include "story/level/SettingTransformBoss.h"

namespace {

constexpr float wideScreenSlope = 0.7f;
constexpr int longestName = 22;
constexpr float bossSize = 280, avatarSize = 104, raysSize = 460;

} // namespace

void PopUpChallengeBoss::Build(engine::Node& root)
{
    auto [popUp, whole] = view::BarePopUp<PopUpChallengeBoss>(root);
    view::Backdrop(whole);
    const auto page =
        ui::Column(whole, theme::gapSmall).SafeArea().Justify(ui::Justify::Center).Padding(theme::pageMargin);
    const auto stage = ui::Stack(page).Height(bossSize);
    ui::Picture(stage, "Items/rays").Size(raysSize).Anchor(ui::anchor::Center);
    popUp.settingTransformBoss = ui::Stack(stage).Size(bossSize).Node().Add<SettingTransformBoss>();
    popUp.nameFoe = ui::Text(page, theme::display).Centered().OneLine();
    ui::Text(page, theme::heading, Tr("STORY_VERSUS")).Centered().Margin(0, theme::gapSmall);
    popUp.imgAvatar = view::Avatar(page, avatarSize);
    popUp.namePlayer = ui::Text(page, theme::title).Centered().OneLine();
}

void PopUpChallengeBoss::CorrectionCanvasScaler()
{
    MatchWideScreen(wideScreenSlope);
}

void PopUpChallengeBoss::HandleDataRuntime()
{
    const auto* data = Payload<DataPopUpChallengeBoss>();
    // Without a payload there is no boss to show, so the screen closes and no table load is
    // scheduled.
    if (!data) return ClosePopUp();
    nameFoe->SetText(data->city.subLevelImages.boss);
    namePlayer->SetText(Util::CutOffString(User::ShownName(), longestName));
    // A player without a picture keeps the one that Build's avatar piece came with.
    if (User::AVATAR) imgAvatar->sprite = User::AVATAR;
    settingTransformBoss->LoadingBoss(data->idWorld, data->city.name);
    // The opponent was chosen earlier, by the row pressed in the city's list. Only its city is
    // added here, and nothing happens when none is set.
    if (auto& opponent = Tessavo::Game::Player::Instance.CurrentOpponent) opponent->City = data->city.name;
    After(TIME_AUTOMATIC_CLOSE, &story::LoadTable);
}
