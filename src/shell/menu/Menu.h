#pragma once

#include "engine/scene/Node.h"
#include "shell/menu/NameMenu.h"

#include <any>

class NavigationBar;
class UI_Manager;
struct DataPopUpGeneral;
namespace ui {
class Box;
class Canvas;
class Motion;
} // namespace ui

// Base of every screen. A screen is closed, opening, open or closing, and takes input only while it is open.
// It sits on a child of its own canvas node; `view::Screen` builds both and binds the motion to the hooks.
class Menu : public engine::Component {
public:
    Velmora::NameMenu nameMenu = Velmora::NameMenu::RuntimeMenu;
    engine::Ref<ui::Box> canvasGroup;
    std::string idMenu;
    engine::Ref<ui::Motion> EM_Motion;
    engine::Ref<NavigationBar> navigationBar;
    engine::Ref<UI_Manager> uiManager;
    std::any dataRuntime; // a pop-up's payload, there from its start step on
    bool isPopUp = false;
    bool isOpenMenu = false; // from the start of the open motion to the end of the close motion
    engine::Ref<ui::Canvas> canvasScaler;
    bool showDirect = false; // Back returns to `lastMenu`, whatever the usual way back is
    engine::Ref<Menu> lastMenu;
    bool updateCurrentLastMenu = true;

    // Runs at creation, which for a named screen is its first opening. An override calls its base.
    virtual void Initialize();
    virtual void SettingsIphoneNotch() {}
    // For texts that depend on state; the language never changes, so a view translates the fixed ones itself.
    virtual void InitLabelsLangauge() {}
    virtual void OnOpenStart();
    virtual void OnCloseStart();
    virtual void OnCloseEnd();
    virtual void OnOpenEnd();
    virtual void CorrectionCanvasScaler() {}

    // Shows or hides the screen at once; hiding a run-time pop-up destroys it.
    void SetEnabled(bool enable);

    void SetShowDirect(engine::Ref<Menu> from);
    void ResetShowDirect();

    void CreatePopUpGeneric(DataPopUpGeneral data, std::string idPopUp);

    // The payload, or null when there is none of that type.
    template <class Data>
    Data* Payload()
    {
        return std::any_cast<Data>(&dataRuntime);
    }

protected:
    void OnCreate() override { Initialize(); }

    // Whether any motion of the scene runs; handlers that move between screens return at once while one does.
    bool IsTransitioning() const;

    // Opens `next` in this screen's place.
    void SwapTo(Menu& next);

    // The scene's wait overlay with "WAITING", closing by itself after 20 s.
    void OpenWaitOverlay();
    void CloseWaitOverlay();

    // The general dialog with the translation of `messageKey` under "ATTENTION" and one button "CLOSE".
    void ShowAttention(std::string_view messageKey, std::string idPopUp);

    // For `CorrectionCanvasScaler`. The last two lower the match from 0.5 by `slope` times the distance of
    // the portrait ratio from 0.5, on screens below 0.5 and on screens above `threshold`.
    void SetCanvasMatch(float match);
    void MatchNarrowScreen(float slope);
    void MatchWideScreen(float slope, float threshold = 0.5f);

    void EndTransition();

private:
    void BringToFront();
};
