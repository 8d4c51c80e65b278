/*
 * Shrinks the logo on narrow screens: a portrait ratio of 0.45 gives the scale 1 - 1.1 * 0.05 =
 * 0.945.
 */
#include "shell/startup/IntroMenu.h"

#include "state/ConstantsApp.h"

void IntroMenu::OnStart()
{
    constexpr float narrowRatio = 0.5f;
    constexpr float slope = 1.1f;
    const float shortfall = narrowRatio - ConstantsApp::RATIO_SCREEN_PORTRAIT;
    if (shortfall > 0) rectLogo->GetNode().SetLocalScale(1 - slope * shortfall);
}
