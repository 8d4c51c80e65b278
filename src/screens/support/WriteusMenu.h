#pragma once

#include "shell/menu/Menu.h"

namespace ui {
class InputField;
class Toggle;
} // namespace ui

// The contact form: an optional address, a message and the acceptance of the terms. It keeps the text after a
// failure, and nothing between openings.
class WriteusMenu : public Menu {
public:
    engine::Ref<ui::InputField> ifMail, ifMessage;
    engine::Ref<ui::Toggle> toggle;

    static void Build(engine::Node& root);

    void PressSendButton();
    void PressButtonTerms();
    void PressButtonPrivacy();

private:
    void OnDisable() override;
    void SuccessSendMail();
    void FailSendMail(int status, const std::string& message);
    void EndRequest();
    void EmptyFields();
};
