/*
 * Derives layout values from the screen's shape and finds the UI manager of the running scene.
 * CalculateAspectRatio must run before ResizeWidthTextRow, which reads the portrait ratio.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Box.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"

using engine::Screen;

void Util::CalculateAspectRatio()
{
    // Sorting the sides makes the result independent of rotation: 1080 by 2400 gives 0.45 either
    // way.
    const float shortSide = float(std::min(Screen::Width(), Screen::Height()));
    const float longSide = float(std::max(Screen::Width(), Screen::Height()));
    ConstantsApp::RATIO_SCREEN_PORTRAIT = shortSide / longSide;
    ConstantsApp::RATIO_SCREEN_LANDSCAPE = longSide / shortSide;
}

void Util::ResizeContainerToSafeArea(ui::Box& rect, float sizeRef)
{
    const Screen::Shape& shape = Screen::GetShape();
    // Converts screen units to layout units: with `sizeRef` 1920 and a height of 2400, a safe top
    // of 100 becomes a margin of 80.
    const float scale = sizeRef / float(shape.height);
    rect.GetNode().SetOffset({0, 0});
    rect.EditLayout().margin = {.top = float(shape.safeTop) * scale,
                                .bottom = float(shape.safeBottom) * scale};
}

void Util::ResizeWidthTextRow(ui::Box& rect, float valueRef, float correctionScale)
{
    constexpr float narrowRatio = 0.5f;
    const float shortfall = narrowRatio - ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // At ratio 0.45 and a correction of 200 the row is 10 narrower than `valueRef`; from 0.5
    // upwards its width is left alone.
    if (shortfall > 0) rect.EditLayout().width = valueRef - shortfall * correctionScale;
}

engine::Ref<UI_Manager> Util::Get_UI_Manager()
{
    const std::string& scene = engine::Scenes::ActiveName();
    const bool isGameScene = scene == ConstantsApp::MAIN_MENU_SCENE || scene == ConstantsApp::TABLE_SCENE ||
                             scene == ConstantsApp::STORY_MODE_SCENE;
    // Callers must expect null in the other scenes, such as the intro.
    return isGameScene ? UI_Manager::OfActiveScene() : nullptr;
}
