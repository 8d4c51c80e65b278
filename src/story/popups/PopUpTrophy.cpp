/*
 * Lays out and fills the two trophy pop-ups. Each Build calls Fill for the shared widgets, among
 * them the audio source that Celebrate needs; each OnStart then loads its message and calls
 * Celebrate, which swaps the picture and plays the sound.
 */
#include "story/popups/PopUpTrophy.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/HandleSounds.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "story/StoryPieces.h"
#include "story/StoryWorlds.h"

#include <fmt/format.h>

namespace {

constexpr float trophySize = 170;
constexpr float wideRatio = 0.6f, worldSlope = 0.7f, starsSlope = 0.5f;
constexpr float worldSoundDelay = 0.1f, starsSoundDelay = 0.2f, emptyCloseDelay = 0.3f;

} // namespace

void PopUpTrophy::Fill(ui::Parent content)
{
    audioSource = GetNode().Add<engine::AudioSource>();
    imageTrofeo = story::PrizePicture(content, "Items/crown", trophySize);
    message = ui::Text(content).Centered();
    ui::TextButton(content, "btContinue", theme::primaryButton, Tr("Continue"))
        .OnClick(*this, &PopUp::ClosePopUp);
}

void PopUpTrophy::Celebrate(std::string_view kind, const std::string& idWorld, float soundDelay)
{
    // Kind "star" and a trophy named "italia" load "Achievements/star_italia". A world without a
    // look keeps the crown set by Fill, and the sound plays all the same.
    if (const auto* look = story::FindWorldLook(idWorld))
        imageTrofeo->sprite = engine::LoadSprite(fmt::format("Achievements/{}_{}", kind, look->trophy));
    HandleSounds::instance->PlaySoundPreload(HandleSounds::AUDIOEFFECTS::NEXT_LEVEL_STORY, audioSource,
                                             soundDelay);
}

void PopUpWorldCompleted::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpWorldCompleted>(root, "CONGRATULATIONS_1");
    card.menu.Fill(card.content);
}

void PopUpWorldCompleted::CorrectionCanvasScaler()
{
    MatchWideScreen(worldSlope, wideRatio);
}

void PopUpWorldCompleted::OnStart()
{
    // Only the message depends on the payload. The trophy follows the current world, so it appears
    // even without one.
    if (const auto* idWorld = Payload<std::string>())
        message->SetText(story::LoadMessage(
            fmt::format("Lang/EndWorld/{}/{}/end", *idWorld, LangTranslate::LanguagePrefix)));
    Celebrate("campione", story::CurrentWorldId(), worldSoundDelay);
}

void PopUpStarsCompleted::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpStarsCompleted>(root, "CONGRATULATIONS_1");
    card.menu.Fill(card.content);
}

void PopUpStarsCompleted::CorrectionCanvasScaler()
{
    MatchWideScreen(starsSlope, wideRatio);
}

void PopUpStarsCompleted::OnStart()
{
    message->SetText(
        story::LoadMessage(fmt::format("Lang/StarsCompleted/{}/stars", LangTranslate::LanguagePrefix)));
    // The id is static and has to be set before the pop-up opens. If it is empty there is no
    // trophy to show, and the pop-up closes itself after 0.3 seconds.
    if (idWorld.empty())
        Invoke(&PopUp::ClosePopUp, emptyCloseDelay);
    else
        Celebrate("star", idWorld, starsSoundDelay);
}
