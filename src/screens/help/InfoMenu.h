#pragma once

#include "shell/menu/Menu.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// What the game is, the player's id, the legal pages, and the way back to the ads' consent form.
class InfoMenu : public Menu {
public:
    engine::Ref<ui::Label> message, privacy, terms, userId;
    engine::Ref<engine::Node> goButtonConsent;
    engine::Ref<ui::Button> btConsent;

    static void Build(engine::Node& root);

    void InitLabelsLangauge() override;

    void PressButtonTerms();
    void PressButtonPrivacy();
    void PressBtSite();
    void PressBtConsent();

private:
    void OnEnable() override;
    void CheckConsent();
    void OnConsentInfoUpdated(const std::string& error);
};
