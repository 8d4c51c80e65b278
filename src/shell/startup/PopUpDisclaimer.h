#pragma once

#include "engine/ui/Label.h"

// The panel that asks, at every start, to accept the terms and the privacy policy. It comes before the
// translations are loaded, so it carries its own texts.
class PopUpDisclaimer : public engine::Component {
public:
    engine::Ref<ui::Label> message, terms, privacy, labelButton, title;

    static void Build(engine::Node& root);

    void PressBtTerms();
    void PressBtPrivacy();
    void PressBtAccept();

private:
    void OnCreate() override;

    std::string lng;
};
