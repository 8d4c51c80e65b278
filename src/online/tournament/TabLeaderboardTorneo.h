#pragma once

#include "engine/ui/Kit.h"

// The tab of one tier above the tournament ranking. It only reports a press: the screen selects it once that
// tier's ranking has come.
class TabLeaderboardTorneo : public engine::Component {
public:
    // Carries the tier's code without "torneo_".
    static inline engine::Event<const std::string&> OnPress;

    static TabLeaderboardTorneo& Build(ui::Parent row, const std::string& tCode);

    const std::string& Code() const { return tCode; }
    void Selected(bool value);

private:
    void OnEnable() override;
    void PressButton();

    std::string tCode;
    engine::Ref<ui::Label> label;
    engine::Ref<ui::Box> grey, lineHighlight, highlight;
};
