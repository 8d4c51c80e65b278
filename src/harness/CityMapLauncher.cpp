#include "harness/CityMapLauncher.h"

#include "harness/HarnessButton.h"
#include "shell/library/SceneHelper.h"

void CityMapLauncher::Build(ui::Parent page)
{
    HarnessButton(page, "Open", page->GetNode().Add<CityMapLauncher>(), &CityMapLauncher::Open);
}

// The page stays behind, hidden, because it outlives its scene.
void CityMapLauncher::Open()
{
    using Tessavo::UI::Helper::SceneHelper;
    GetNode().GetInParents<ui::Canvas>()->SetActive(false);
    SceneHelper::Instance().LoadScene(SceneHelper::STORY_MODE);
}
