/*
 * Declares the pop-up that links a city's rows, its lock toast and the request that starts a
 * match. Build creates the pieces and sets the public references, OnStart fills them from the
 * payload, and row events then drive the private handlers.
 */
#pragma once

#include "engine/scene/Animator.h"
#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"
#include "state/payloads/StoryPayloads.h"

#include <string>

class RowFoeStory;
class SettingTransformBoss;

// A city's opponents. The player picks one, and Play spends a heart on the series against it.
class PopUpLevelDetails : public PopUp {
public:
    // Static, so listeners can subscribe before any pop-up exists.
    static inline engine::Event<> OnOpen, OnClosing;

    engine::Ref<ui::Label> title, textFooter;
    engine::Ref<ui::Box> containerSubLevel, toastOpponent;
    engine::Ref<RowFoeStory> rowBoss;
    engine::Ref<SettingTransformBoss> settingTransformBoss;
    engine::Ref<engine::Animator> animator;

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;
    void PressButtonPlay();
    void Close();

private:
    void OnEnable() override { OnOpen.Raise(); }
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void FillRows();
    void OnPressed(bool isBoss, bool isDefeated, int indexOpponent);
    int CalculateIndexArrayOpponent(int indexOpponent) const;
    void OnPressdFail();
    void OnFinishAnimationToast(const std::string&) { toastOpponent->SetActive(false); }
    void CallbackSuccessStartMatchStory(bool enableMatch);
    void CallbackFailStartMatchStory(int status, const std::string& message);
    void EndStartRequest();
    void GoToSceneTable();
    bool IsWorldCompleted() const { return data.progress && data.progress->completed; }

    // A copy of the payload, kept for the handlers that run after OnStart.
    DataPopUpLevelDetails data;
    // Follows the latest accepted row press; FillRows sets it first through the preselected row.
    bool bossSelect = false;
    bool starting = false; // a heart has been asked for
};
