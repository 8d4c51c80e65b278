/*
 * Builds the rating dialog in its opening state: the question, five empty stars and one button to
 * decline. The confirmation, the feedback field, the second decline button and the send button are
 * created hidden, and PopUpVote reveals them as the rating goes on. AddStars ties each star to its
 * value.
 */
#include "engine/text/Utf8.h"
#include "screens/support/PopUpVote.h"
#include "screens/support/StarVoting.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float starSize = 54;
constexpr int longestFeedback = 1000;

void AddStars(PopUpVote& popUp, ui::Parent card)
{
    const view::Box row =
        ui::Row(card, theme::gapTiny).Justify(ui::Justify::Center).Margin(0, theme::gapSmall);
    popUp.containerStars = row.Node();
    int value = 0;
    for (engine::Ref<StarVoting>& star : popUp.arrayStar) {
        // Counting up first gives star1 to star5, so the star at index i stands for the value i +
        // 1, as PressStarButton expects.
        const auto button = ui::Pressable(row, "star" + std::to_string(++value));
        // Each handler needs its own copy of value, because the variable goes on counting and ends
        // with the function.
        button.OnClick(popUp, [&popUp, value] { popUp.PressStarButton(value); });
        star = button.Node().Add<StarVoting>();
        star->starButton = ui::Picture(button).Size(starSize);
        star->starOn = engine::LoadSprite("Items/star");
        star->starOff = engine::LoadSprite("Items/star_empty");
        // Has to follow the loading of starOff, which it puts into the picture.
        star->UnfillStar();
    }
}

} // namespace

void PopUpVote::Build(engine::Node& root)
{
    const view::Card<PopUpVote> card = view::Dialog<PopUpVote>(root, "TITLE_RATING");
    PopUpVote& popUp = card.menu;
    // Leaves the buttons below as the way out, since those pass the rating on.
    card.btClose.Hidden();
    popUp.message = ui::Text(card.content, theme::body, Tr("MESSAGE_RATING")).Centered();
    popUp.messageConfirm =
        ui::Text(card.content, theme::body, Tr("MESSAGE_CONFIRM_RATE_US_ANDROID")).Centered().Hidden();
    AddStars(popUp, card.content);

    popUp.ifFeedBack = ui::TextArea(card.content, "ifFeedBack").Hidden();
    popUp.ifFeedBack->SetPlaceholder(Tr("PLACEHOLDER_RATE_US"));
    popUp.ifFeedBack->characterLimit = longestFeedback;
    // The field is its own container, so showing the container shows the field.
    popUp.containerFeedback = popUp.ifFeedBack->GetNode();

    const view::Box buttons = ui::Row(card.content, theme::gap);
    // Makes two decline buttons that do the same: one stands alone before a rating, the other
    // beside the send button after a poor one.
    const auto later = [&](const char* name) {
        return ui::TextButton(buttons, name, theme::secondaryButton, engine::Utf8::ToUpper(Tr("LATER")))
            .Grow()
            .OnClick(popUp, &PopUpVote::PressBtDecline);
    };
    popUp.btDeclineCenter = later("btDeclineCenter");
    popUp.btDeclineLeft = later("btDeclineLeft").Hidden();
    // Has no text yet, because PressStarButton chooses it by the rating.
    popUp.btSend = ui::TextButton(buttons, "btSend", theme::primaryButton)
                       .Grow()
                       .OnClick(popUp, &PopUpVote::PressBtSendContinue)
                       .Hidden();
}
