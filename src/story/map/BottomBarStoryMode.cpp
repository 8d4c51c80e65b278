/*
 * Builds the continue button hidden and lets events of the map and of the city's window switch it.
 * Opening the window hides the button, and closing it or the end of the marker's walk brings it
 * back.
 */
#include "story/map/BottomBarStoryMode.h"

#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/menu/Layers.h"
#include "story/UI_ManagerStory.h"
#include "story/level/PopUpLevelDetails.h"
#include "story/map/MapController.h"

namespace {

constexpr float showDelay = 1;
constexpr float buttonWidth = 220;

} // namespace

void BottomBarStoryMode::Build(engine::Node& root)
{
    const auto page = ui::Column(ui::MakeCanvas(root, layer::Bars))
                          .SafeArea()
                          .Justify(ui::Justify::End)
                          .Padding(theme::gapLarge);
    BottomBarStoryMode& bar = root.Add<BottomBarStoryMode>();
    // Hidden from the start, so it can't be pressed before OnStart has chosen when to show it.
    bar.btContinue = ui::TextButton(page, "btContinue", theme::primaryButton, Tr("Continue"))
                         .Width(buttonWidth)
                         .OnClick(bar, [] { UI_ManagerStory::instance->OpenPopUpLevelFromBottomBar(); })
                         .Hidden();
}

void BottomBarStoryMode::OnStart()
{
    Rivak::MapController::OnEndMoveAvatar.Add(this, &BottomBarStoryMode::ShowContinue);
    PopUpLevelDetails::OnOpen.Add(this, &BottomBarStoryMode::HideContinue);
    PopUpLevelDetails::OnClosing.Add(this, &BottomBarStoryMode::ShowContinue);
    // A pending walk shows the button through its end event. The flag is still set here, because
    // the map clears it only after the opening zoom.
    if (!Rivak::MapController::doMoveAvatar) Invoke(&BottomBarStoryMode::ShowContinue, showDelay);
}
