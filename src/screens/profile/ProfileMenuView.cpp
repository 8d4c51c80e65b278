/*
 * Builds the profile screen and fills the fields of ProfileMenu that its handlers work on. Build
 * puts the purse into the navigation bar, then adds a header card with avatar, name, experience
 * and standing, and below it a stage. On the stage the records and the avatar chooser share the
 * same place, with the chooser hidden at first, and two animators fade one out while the other
 * moves in. The animation names defined here are the ones OpenAvatarChoice and CloseAvatarChoice
 * play, so both sides have to change together.
 */
#include "engine/scene/Animator.h"
#include "online/profile/PlayerTitle.h"
#include "screens/ScreenPieces.h"
#include "screens/profile/AchievementList.h"
#include "screens/profile/ProfileMenu.h"
#include "screens/profile/ProfileTabs.h"
#include "screens/profile/ThumbAvatar.h"
#include "shell/widgets/BarCoins.h"
#include "shell/widgets/NavigationBar.h"

using view::Box;

namespace {

constexpr float avatarSize = 104;
constexpr int longestName = 20;
constexpr int avatarColumns = 4;
constexpr ui::TextStyle titleStyle{theme::number.font, 18, theme::ivory};
constexpr float chooserRise = 60;
// Both animators use this, so records and chooser change in step. CloseAvatarChoice hides the
// chooser after 0.5, so a longer duration would be cut short.
constexpr engine::Tween chooserMotion{.duration = 0.3f, .ease = engine::Ease::Out};

// Makes one button per currency. Either one opens the store, and the text inside is kept in the
// menu so that the balance can be written there later.
void AddPurse(ProfileMenu& menu)
{
    const auto currency = [&](const char* name, BarCoins::TYPE_COINS type) {
        const auto button = ui::Pressable(menu.navigationBar->accessories, name).AsRow();
        return BarCoins::Build(button.OnClick(menu, &ProfileMenu::GoToStore), type).textCoins;
    };
    menu.coins = currency("btCoins", BarCoins::TYPE_COINS::COINS);
    menu.gems = currency("btGems", BarCoins::TYPE_COINS::GEMS);
}

void AddAvatar(ProfileMenu& menu, ui::Parent row)
{
    menu.btAvatar = ui::Pressable(row, "btAvatar").OnClick(menu, &ProfileMenu::OpenAvatarChoice);
    // The button carries the player's picture, which would otherwise fade along with it when
    // disabled.
    menu.btAvatar->fadesWhenDisabled = false;
    menu.imgAvatar = view::Avatar(menu.btAvatar, avatarSize);
    menu.level = view::LevelBadge(menu.imgAvatar->ParentBox(), 32);

    const Box mark = ui::Stack(menu.btAvatar).Size(30).Anchor(ui::anchor::TopRight).Surface(theme::knob);
    ui::Icon(mark, "Icons/edit", 18, theme::ink);
    // editMarks gathers this mark and the one in the name field, so that both can be handled
    // together.
    menu.editMarks.push_back(mark.Node());
}

void AddNameAndExperience(ProfileMenu& menu, ui::Parent row)
{
    const Box details = ui::Column(row, theme::gapSmall).Grow();
    const Box nameRow = ui::Row(details, theme::gapSmall);
    // The handle covers the entire row, so HideFieldUsername takes the save button away along with
    // the input.
    menu.GO_IfUsername = nameRow.Node();
    menu.ifUsername = ui::LineInput(nameRow, "ifUsername").Grow().Padding({theme::gap, 0, 34, 0});
    menu.ifUsername->characterLimit = longestName;
    // The text passed to these two handlers is ignored, because OnValueChanged and PressBtSave
    // read the field themselves.
    menu.ifUsername->OnValueChanged.Add(&menu, [&menu](const std::string&) { menu.OnValueChanged(); });
    menu.ifUsername->OnSubmit.Add(&menu, [&menu](const std::string&) { menu.PressBtSave(); });
    menu.editMarks.push_back(ui::Icon(menu.ifUsername, "Icons/edit", 18, theme::inkFaint)
                                 .Anchor(ui::anchor::Right, {24, 0})
                                 .Node());
    menu.GO_BtSave = ui::TextButton(nameRow, "btSave", theme::primaryButton, Tr("SAVE"))
                         .MinHeight(theme::touchSize)
                         .Padding(theme::gap, 0)
                         .OnClick(menu, &ProfileMenu::PressBtSave)
                         .Node();

    const Box experience = ui::Row(details, theme::gapSmall);
    ui::Picture(experience, "Items/xp").Size(30);
    menu.fillBarLevel = ui::ProgressBar(experience).Grow();
    menu.labelExperience = ui::Text(experience, theme::caption).TextColor(theme::ivory).OneLine();
}

void AddHeader(ProfileMenu& menu, ui::Parent page)
{
    const Box card = ui::Panel(page).Padding(theme::gap);
    const Box row = ui::Row(card, theme::gapLarge);
    AddAvatar(menu, row);
    AddNameAndExperience(menu, row);

    const Box standing = ui::Row(card, theme::gapSmall).Align(ui::Align::Stretch);
    // Makes a captioned cell and returns the empty row below the caption for the caller to fill.
    // Both cells grow, so they share the width of the card.
    const auto cell = [&](const char* name, const char* key) {
        const Box box = ui::Column(standing).Grow().Surface(theme::well).Padding(theme::gapSmall, 6);
        ui::Text(box, theme::overline, Tr(key)).Name(name).Centered().OneLine();
        return ui::Row(box).Height(28).Justify(ui::Justify::Center);
    };
    menu.playerTitle = PlayerTitle::Build(cell("labelCurrentTitle", "LAST_TITLE"));
    menu.playerTitle->title->SetStyle(titleStyle);
    menu.currentTorneo = ui::Text(cell("labelCurrentTorneo", "CURRENT_TOURNAMENT"), theme::number).OneLine();
}

void AddRecords(ProfileMenu& menu, ui::Parent stage)
{
    const Box records = ui::Column(stage, theme::gapSmall);
    menu.tabs = ProfileTabs::Build(records);
    // ProfileTabs::Build has already put the mode toggles into this content, so the lines land
    // below them.
    menu.panelStats.lines = PlayerPanelStats::Build(menu.tabs->containerPanelStats->Content());

    menu.GO_BtFacebook =
        ui::TextButton(records, "btFacebook", theme::secondaryButton, Tr("CONNECT_FACEBOOK"), "Icons/social")
            .Margin(theme::gapSmall, 0)
            .OnClick(menu, &ProfileMenu::PressBtFacebook)
            .Node();

    // The animator sits on the records' own node, which is how HideAvatarChoice gets from it to
    // the box whose alpha it restores.
    menu.animatorProfile = records.Node().Add<engine::Animator>();
    // With t running from 0 to 1, the records end at alpha 0 here and at 1 after
    // profileShiftBottom. The Facebook button is one of their rows and fades with them.
    menu.animatorProfile->Define("profileShiftTop",
                                 {chooserMotion, [records](float t) { records->alpha = 1 - t; }});
    menu.animatorProfile->Define("profileShiftBottom",
                                 {chooserMotion, [records](float t) { records->alpha = t; }});
}

void AddChooser(ProfileMenu& menu, ui::Parent stage)
{
    // Starts hidden because OpenAvatarChoice takes an active container to mean that the chooser is
    // already open.
    const Box chooser = ui::Panel(stage).Padding(theme::gap).Gap(theme::gapSmall).Hidden();
    menu.containerChoiceAvatar = chooser.Node();
    const Box header = ui::Row(chooser).Padding({theme::gapSmall, 0, 0, 0});
    ui::Text(header, theme::heading, Tr("CHOOSE_AVATAR")).Name("labelChooseAvatar").Grow().OneLine();
    ui::IconButton(header, "btCloseAvatars", "Icons/check").OnClick(menu, &ProfileMenu::CloseAvatarChoice);
    const Box genders = ui::TabBar(chooser);
    menu.maleToggle = ui::Tab(genders, "maleToggle", Tr("MALE"));
    menu.femaleToggle = ui::Tab(genders, "femaleToggle", Tr("FEMALE"));
    menu.contentListAvatar = ui::Piece(ui::List(chooser)->Content()).AsGrid(avatarColumns, theme::gapSmall);

    ThumbAvatar& social = ThumbAvatar::Build(menu.contentListAvatar);
    // The social thumbnail has to outlive both a change of gender and the closing of the chooser,
    // because the menu keeps references to it. The flag must be cleared before the thumbnail is
    // first hidden.
    social.destroy = false;
    // The sprite is empty, so Initialize leaves the picture as Build made it until the social one
    // is known.
    social.Initialize(
        {{}, ProfileMenu::SOCIAL_AVATAR, engine::Bind(&menu, &ProfileMenu::PressBtAvatar_No_Premium)});
    menu.GO_AvatarFB = social.GetNode();
    menu.imagAvatarFB = social.imageAvatar;

    // Openness 0 is transparent and shifted by -60, 0.5 is half visible at -30, and 1 is opaque
    // and in place. Closing runs the same function with 1 - t.
    const auto show = [chooser](float openness) {
        chooser->alpha = openness;
        chooser.Node().SetOffset({0, chooserRise * (openness - 1)});
    };
    menu.animatorChoiceAvatar = chooser.Node().Add<engine::Animator>();
    menu.animatorChoiceAvatar->Define("OpenAvatarChoice", {chooserMotion, show});
    menu.animatorChoiceAvatar->Define("CloseAvatarChoice", {chooserMotion, [show](float t) { show(1 - t); }});
}

} // namespace

void ProfileMenu::Build(engine::Node& root)
{
    auto [menu, content] = view::Screen<ProfileMenu>(root, Velmora::NameMenu::ProfileMenu, "PROFILE");
    AddPurse(menu);
    AddHeader(menu, content.Gap(theme::gapSmall));
    // A stack gives both children the same area, so the chooser can take the place of the records
    // without moving the header.
    const Box stage = ui::Stack(content).Grow();
    AddRecords(menu, stage);
    AddChooser(menu, stage);
}
