#pragma once

#include "engine/ui/Kit.h"
#include "shell/menu/PopUp.h"

#include <string>

// What the two invitations to the story share: a picture, a line, and a button that enters Italy.
class PopUpRemind : public PopUp {
public:
    virtual void PressButton();
    virtual void PressBtClose() { ClosePopUp(); }

protected:
    void Fill(ui::Parent content, ui::Button& btClose, const char* picture);

    engine::Ref<ui::Label> subTitle;

private:
    void LoadSceneStoryMode();
    void ErrorStoryMode();

    engine::Ref<ui::Button> button;
};

// Tells a player from before the stars that Italy has them now. Its payload says whether Italy is completed.
class PopUpRemindStars : public PopUpRemind {
public:
    // Seconds since 1970; older accounts are told.
    static inline std::string DATE_THRESHOLD_STARS = "1715040000";

    static void Build(engine::Node& root);
    // Keeps the threshold when `seconds` is no number.
    static void SetThreshold(const std::string& seconds);

private:
    void OnStart() override;
};

// Invites a player who has not tried the story yet.
class PopUpRemindStory : public PopUpRemind {
public:
    static void Build(engine::Node& root);
    void PressButton() override;
    void PressBtClose() override;

private:
    void OnStart() override;
};
