/*
 * Carries a screen through its life cycle. Initialize finds its manager and canvas, the four open
 * and close hooks follow the motion, and SetEnabled switches the nodes. The hooks hold input back
 * through canvasGroup while a motion runs, keep isOpenMenu up to date and lower the manager's
 * transitioning flag at the end. Opening also renumbers the canvases of the screen's layer so that
 * it lies in front.
 */
#include "shell/menu/Menu.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/menu/Layers.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using engine::Ref;
using Velmora::NameMenu;

namespace {

constexpr float referenceRatio = 0.5f;
constexpr float evenMatch = 0.5f;

} // namespace

void Menu::Initialize()
{
    // A run-time menu has no name of its own in the enum and keeps the id that its creator
    // assigns.
    if (nameMenu != NameMenu::RuntimeMenu) idMenu = ToString(nameMenu);
    uiManager = Util::Get_UI_Manager();
    // A derived pop-up has to set its flag after calling this base, or it is lost here.
    isPopUp = false;
    InitLabelsLangauge();
    // Must come before the correction, because SetCanvasMatch writes through this reference.
    canvasScaler = GetNode().GetInParents<ui::Canvas>();
    CorrectionCanvasScaler();
    if (Globals::iPhoneWithNotch) SettingsIphoneNotch();
}

void Menu::OnOpenStart()
{
    if (uiManager && !isPopUp && updateCurrentLastMenu) uiManager->currentMenu = this;
    canvasGroup->interactable = false;
    isOpenMenu = true;
    BringToFront();
}

void Menu::OnCloseStart()
{
    canvasGroup->interactable = false;
}

void Menu::OnCloseEnd()
{
    isOpenMenu = false;
    EndTransition();
    SetEnabled(false);
    canvasGroup->interactable = true;
}

void Menu::OnOpenEnd()
{
    EndTransition();
    canvasGroup->interactable = true;
}

void Menu::SetEnabled(bool enable)
{
    const Ref<engine::Node> parent = GetNode().Parent();
    parent->SetActive(enable);
    canvasGroup->interactable = enable;
    SetActive(enable);
    // The parent is the canvas node, so the whole pop-up goes with it. A named screen is only
    // hidden and can be opened again.
    if (!enable && nameMenu == NameMenu::RuntimeMenu) parent->Destroy();
}

void Menu::SetShowDirect(Ref<Menu> from)
{
    lastMenu = from;
    showDirect = true;
}

void Menu::ResetShowDirect()
{
    lastMenu = nullptr;
    showDirect = false;
}

void Menu::CreatePopUpGeneric(DataPopUpGeneral data, std::string idPopUp)
{
    if (!uiManager) return spdlog::warn("ERROR CREATE POP UP");
    uiManager->CreatePopUpGeneric(std::move(data), std::move(idPopUp));
}

bool Menu::IsTransitioning() const
{
    // Without a manager no motion is reported, so handlers are not blocked.
    return uiManager && uiManager->handleTransitions->transitioning;
}

void Menu::SwapTo(Menu& next)
{
    uiManager->handleTransitions->OpenClose(next, *this);
}

void Menu::OpenWaitOverlay()
{
    uiManager->OpenWaitOverlay();
}

void Menu::CloseWaitOverlay()
{
    uiManager->ClosePopUpLoading();
}

void Menu::ShowAttention(std::string_view messageKey, std::string idPopUp)
{
    CreatePopUpGeneric(DataPopUpGeneral::Attention(messageKey), std::move(idPopUp));
}

void Menu::SetCanvasMatch(float match)
{
    // The clamp keeps a steep slope on an extreme screen from leaving the range 0 to 1.
    canvasScaler->matchWidthOrHeight = std::clamp(match, 0.f, 1.f);
}

void Menu::MatchNarrowScreen(float slope)
{
    const float ratio = ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // With slope 2 and ratio 0.45 the match becomes 0.5 - 2 * 0.05 = 0.4.
    if (ratio < referenceRatio) SetCanvasMatch(evenMatch - slope * (referenceRatio - ratio));
}

void Menu::MatchWideScreen(float slope, float threshold)
{
    const float ratio = ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // The distance is measured from 0.5, not from the threshold: with threshold 0.6, slope 1 and
    // ratio 0.7 the match is 0.5 - 0.2 = 0.3, while at 0.6 it is still untouched.
    if (ratio > threshold) SetCanvasMatch(evenMatch - slope * (ratio - referenceRatio));
}

// The layer is renumbered each time, so that its orders never grow into the next one.
void Menu::BringToFront()
{
    // Negative orders are left alone; division rounds toward zero, so -500 would otherwise count
    // as layer 0.
    if (!canvasScaler || canvasScaler->sortOrder < 0) return;
    const int ownLayer = canvasScaler->sortOrder / layer::Depth;
    std::vector<ui::Canvas*> behind;
    for (const Ref<Menu>& menu : engine::Scenes::FindComponents<Menu>()) {
        ui::Canvas* canvas = menu->canvasScaler.Get();
        if (canvas && menu != this && canvas->sortOrder / layer::Depth == ownLayer) behind.push_back(canvas);
    }
    // Stable, so canvases with equal orders keep the sequence in which they were found.
    std::ranges::stable_sort(behind, {}, &ui::Canvas::sortOrder);

    // Numbers the others from the layer's base and puts this canvas last: with others at 2000 and
    // 2003 and this one at 2001, they become 2000 and 2001 and this one 2002.
    int order = ownLayer * layer::Depth;
    for (ui::Canvas* canvas : behind) canvas->sortOrder = order++;
    canvasScaler->sortOrder = order;
}

void Menu::EndTransition()
{
    // A screen that is closed before it was ever shown has not looked for its manager yet.
    if (const Ref<UI_Manager> manager = uiManager ? uiManager : Util::Get_UI_Manager())
        manager->handleTransitions->transitioning = false;
}
