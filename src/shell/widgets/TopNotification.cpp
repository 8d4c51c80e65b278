/*
 * Builds the push message banner on a notice frame and fills it from a record. `Build` makes the
 * tree with a placeholder avatar, and `Initialize` sets the closing time, picture and text. The
 * static `isShow` is raised by `Initialize` and lowered when the component is destroyed.
 */
#include "shell/widgets/TopNotification.h"

#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/records/DataTopNotification.h"

namespace {

constexpr int longestText = 90;
constexpr int longestChatText = 50;
constexpr float slideDistance = 140;

} // namespace

void TopNotification::Build(engine::Node& root)
{
    auto [motion, whole] = view::Notice(root, {.closedOffset = {0, slideDistance}});
    TopNotification& banner = whole.Node().Add<TopNotification>();
    banner.openCloseMotion = motion;
    banner.rectSafeArea = ui::Column(whole).Padding(theme::gap);

    const auto row =
        ui::Row(banner.rectSafeArea, theme::gap).MaxWidth(460).MinHeight(72).Surface(theme::paper);
    row.Padding(theme::pageMargin, theme::gapSmall);
    banner.imgAvatar = view::Avatar(row, 52);
    // The ring around the picture, so hiding it removes the whole avatar from the row.
    banner.Go_Avatar = banner.imgAvatar->GetNode().Parent();
    banner.message = ui::Text(row, theme::onPaper).Grow().MaxHeight(88);
}

void TopNotification::Initialize(const DataTopNotification& data, float autoCloseTime)
{
    isShow = true;
    openCloseMotion->autoCloseTime = autoCloseTime;
    // With a name but no UI manager, the placeholder stays.
    if (data.nameAvatar.empty())
        Go_Avatar->SetActive(false);
    else if (const engine::Ref<UI_Manager> manager = Util::Get_UI_Manager())
        manager->SetAvatarImage(data.nameAvatar, false, imgAvatar);

    // The limit of 50 applies to the joined text, so a long sender name leaves less room for the
    // message. A chat record lacking the extra message or the name is shown as plain text, cut at
    // 90.
    if (data.type == "chat" && data.hasExtraMessage && !data.fromName.empty())
        message->SetText(
            Util::CutOffString(data.fromName + " " + Tr("WRITE_1") + "\n" + data.message, longestChatText));
    else
        message->SetText(Util::CutOffString(data.message, longestText));
}

void TopNotification::OnStart()
{
    // `Build` leaves out `SafeArea` on this column; its margins are set here instead.
    Util::ResizeContainerToSafeArea(*rectSafeArea, ui::Canvas::ReferenceSize.y);
}
