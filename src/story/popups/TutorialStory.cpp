/*
 * Introduces a world with its picture and a text in the player's language, both found by the world
 * id in the payload.
 */
#include "story/popups/TutorialStory.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"
#include "story/StoryWorlds.h"

#include <fmt/format.h>

#include <string>

namespace {

constexpr float screenSlope = 0.3f;
constexpr float pictureHeight = 140;

} // namespace

void TutorialStory::Build(engine::Node& root)
{
    auto [popUp, content, title, btClose] = view::Dialog<TutorialStory>(root, "TITLE_TUTORIAL_STORY");
    popUp.picture = ui::Picture(content).Height(pictureHeight).Shrink().Cover().Rounded(theme::radius);
    popUp.message = ui::Text(content).Centered();
    ui::TextButton(content, "btContinue", theme::primaryButton, Tr("Continue"))
        .OnClick(popUp, &TutorialStory::PressButton);
}

void TutorialStory::CorrectionCanvasScaler()
{
    // Wider screens lower the match value: a ratio of 0.5 gives 0.5, and 0.75 gives 0.5 - 0.25 *
    // 0.3 = 0.425.
    SetCanvasMatch(0.5f - (ConstantsApp::RATIO_SCREEN_PORTRAIT - 0.5f) * screenSlope);
}

void TutorialStory::OnStart()
{
    const auto* idWorld = Payload<std::string>();
    // Without an id the picture and message stay as built, and Continue still closes the pop-up.
    if (!idWorld) return;
    picture->sprite = engine::LoadSprite("Story/Maps/" + *idWorld);
    message->SetText(
        story::LoadMessage(fmt::format("Tutorials/{}/story_{}", LangTranslate::LanguagePrefix, *idWorld)));
}
