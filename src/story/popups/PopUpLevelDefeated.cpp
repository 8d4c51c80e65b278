/*
 * Shows a beaten city's name, its boss and a line of text. Build lays out the empty widgets, and
 * HandleDataRuntime fills them from the payload at the start.
 */
#include "story/popups/PopUpLevelDefeated.h"

#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/StoryPayloads.h"
#include "story/StoryWorlds.h"
#include "story/level/SettingTransformBoss.h"

namespace {

constexpr float wideRatio = 0.6f, wideScreenSlope = 0.7f;
constexpr float bossSize = 240;

} // namespace

void PopUpLevelDefeated::Build(engine::Node& root)
{
    auto [popUp, content, title, btClose] = view::Dialog<PopUpLevelDefeated>(root, "STORY_MODE");
    popUp.title = title;
    popUp.settingTransformBoss = ui::Stack(content).Size(bossSize).Node().Add<SettingTransformBoss>();
    popUp.label = ui::Text(content).Centered();
}

void PopUpLevelDefeated::CorrectionCanvasScaler()
{
    MatchWideScreen(wideScreenSlope, wideRatio);
}

void PopUpLevelDefeated::HandleDataRuntime()
{
    const auto* data = Payload<DataPopUpLevelDefeated>();
    // Everything shown comes from the payload, so without one the pop-up closes before it touches
    // a widget.
    if (!data) return ClosePopUp();
    title->SetText(story::LocalName(data->city));
    // The boss's name replaces the [%name] mark in the translated text.
    label->SetText(Tr("POP_UP_LEVEL_DEFEATED_LABEL", {{"[%name]", data->city.subLevelImages.boss}}));
    settingTransformBoss->LoadingBoss(data->idWorld, data->city.name);
}
