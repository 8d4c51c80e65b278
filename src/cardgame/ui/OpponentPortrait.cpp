/*
 * Shows the opponent of the current online or story game, as a framed picture or as an animated
 * boss. Build makes both forms once, and Show picks one of them from the shared game state. Show
 * must be called again when the opponent changes, as nothing here watches for it.
 */
#include "cardgame/ui/OpponentPortrait.h"

#include "online/match/DataMatch.h"
#include "shell/UI_Manager.h"
#include "state/Globals.h"
#include "state/model/Player.h"
#include "story/level/SettingTransformBoss.h"

using Tessavo::Game::Opponent;
using Tessavo::Game::Player;
using Velmora::GameMod;

namespace {

constexpr int bossOrder = 10;
constexpr float pictureShare = 0.86f; // of the frame

// Keyed by world ID; a world without an entry leaves the frame as it is.
const std::map<std::string, std::string> frameOfWorld{
    {"xms", "Frames/xms"}, {"hlw", "Frames/hlw"}, {"sum", "Frames/sum"}, {"spr", "Frames/spr"}};

} // namespace

OpponentPortrait& OpponentPortrait::Build(ui::Parent parent, float size)
{
    const auto whole = ui::Stack(parent).Name("portrait").Size(size);
    OpponentPortrait& portrait = whole.Node().Add<OpponentPortrait>();
    portrait.containerAvatar = ui::Stack(whole);
    // The picture is smaller than its frame: at a size of 100 it takes 86.
    portrait.imgAvatar = ui::Picture(portrait.containerAvatar, UI_Manager::AVATAR_PLACEHOLDER)
                             .Size(size * pictureShare)
                             .Cover()
                             .Rounded(theme::round);
    portrait.corniceAvatar = ui::Picture(portrait.containerAvatar, "Frames/brass");
    portrait.containerBoss = ui::Stack(whole).Hidden();
    // Show fetches this component from the same node, so it has to be added here.
    portrait.containerBoss->GetNode().Add<SettingTransformBoss>();
    return portrait;
}

Opponent* OpponentPortrait::CurrentOpponent()
{
    // The result points into shared state and is good only while that opponent stays in place, so
    // use it at once and do not keep it. An online game whose opponent is not known yet gives
    // null, as does any mode besides these two.
    const auto& match = Globals::DATA_MATCH_CURRENT;
    if (Globals::CURRENT_GAME_MOD == GameMod::Multiplayer && match && match->opponent)
        return &*match->opponent;
    std::optional<Opponent>& ofStory = Player::Instance.CurrentOpponent;
    return Globals::CURRENT_GAME_MOD == GameMod::StoryMode && ofStory ? &*ofStory : nullptr;
}

void OpponentPortrait::Show()
{
    const Opponent* opponent = CurrentOpponent();
    SetActive(opponent != nullptr);
    if (!opponent) return;

    // A boss marked as not animated is shown like an ordinary opponent, with picture and frame.
    const bool isAnimatedBoss = opponent->isBoss && !opponent->bossIsNotAnimated;
    containerBoss->SetActive(isAnimatedBoss);
    containerAvatar->SetActive(!isAnimatedBoss);
    if (isAnimatedBoss)
        containerBoss->GetNode().Get<SettingTransformBoss>()->LoadingThumbBoss(
            Player::Instance.WorldID.Value(), opponent->City, bossOrder);

    const bool isStory = Globals::CURRENT_GAME_MOD == GameMod::StoryMode;
    // The opponent's own picture comes first, then the shared foe avatar, which a story game
    // skips. With neither, the sprite set earlier stays, at first the placeholder.
    if (opponent->Avatar)
        imgAvatar->sprite = opponent->Avatar;
    else if (!isStory && Globals::FOE_AVATAR)
        imgAvatar->sprite = Globals::FOE_AVATAR;
    // World frames are for story games only; otherwise the frame stays as it was, at first the
    // brass one.
    if (const auto frame = frameOfWorld.find(Player::Instance.WorldID.Value());
        isStory && frame != frameOfWorld.end())
        corniceAvatar->sprite = engine::LoadSprite(frame->second);
}
