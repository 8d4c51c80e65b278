/*
 * Fills the dialog from its payload once, at its start, and wires the buttons that the payload
 * asks for. The buttons begin hidden, so those not chosen here never appear.
 */
#include "shell/PopUpGeneralMenu.h"

#include "engine/ui/Button.h"
#include "state/ConstantsApp.h"
#include "state/payloads/DataPopUpGeneral.h"

void PopUpGeneralMenu::CorrectionCanvasScaler()
{
    constexpr float narrowRatio = 0.47f;
    constexpr float narrowMatch = 0.46f;
    // A ratio of 0.45 sets the match to 0.46, while one of 0.56 leaves the canvas as it is.
    if (ConstantsApp::RATIO_SCREEN_PORTRAIT < narrowRatio) SetCanvasMatch(narrowMatch);
}

void PopUpGeneralMenu::HandleDataRuntime()
{
    const DataPopUpGeneral* data = Payload<DataPopUpGeneral>();
    if (!data) return;

    message->SetText(data->message);
    GO_BtClose->SetActive(data->showCloseButton);
    textHeader->SetText(data->textHeader);
    // Hides the header's whole box, not just its label, when there is no header text.
    textHeader->ParentBox()->SetActive(!data->textHeader.empty());

    if (data->withoutButton) {
        // With no button to press, the action runs at once, while the dialog is starting.
        if (data->actionBtOk) data->actionBtOk();
    } else if (data->hasOneButton) {
        ShowButton(*btOk, data->textBtOk, data->actionBtOk);
    } else {
        ShowButton(*btYes, data->textBtYes, data->actionBtYes);
        ShowButton(*btNo, data->textBtNo, data->actionBtNo);
    }
}

void PopUpGeneralMenu::ShowButton(ui::Button& button, const std::string& text,
                                  const std::function<void()>& action)
{
    button.SetActive(true);
    button.SetText(text);
    // A given action takes the place of closing: the dialog then stays open unless the action
    // closes it.
    if (action)
        button.OnClick.Add(this, action);
    else
        button.OnClick.Add(this, &PopUpGeneralMenu::ClosePopUp);
}
