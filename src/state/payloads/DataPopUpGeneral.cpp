/*
 * Builds the content of the general dialog for one button, two buttons, no buttons or a translated
 * notice. The constructors with a header delegate to those without one, and both factories go
 * through the one-button form with a header.
 */
#include "state/payloads/DataPopUpGeneral.h"

#include "shell/LangTranslate.h"

using std::string;

DataPopUpGeneral::DataPopUpGeneral(string message, string textBtOk, Action action)
    : actionBtOk(std::move(action)), message(std::move(message)), hasOneButton(true),
      textBtOk(std::move(textBtOk))
{
}

DataPopUpGeneral::DataPopUpGeneral(string message, string textBtYes, string textBtNo, Action actionYes,
                                   Action actionNo)
    : actionBtYes(std::move(actionYes)), actionBtNo(std::move(actionNo)), message(std::move(message)),
      textBtYes(std::move(textBtYes)), textBtNo(std::move(textBtNo))
{
}

DataPopUpGeneral::DataPopUpGeneral(string textHeader, string message, string textBtOk, Action action)
    : DataPopUpGeneral(std::move(message), std::move(textBtOk), std::move(action))
{
    // A delegating constructor can't initialise members itself, so the header is set here, after
    // the delegate has left hasHeader at its default of false.
    hasHeader = true;
    this->textHeader = std::move(textHeader);
}

DataPopUpGeneral::DataPopUpGeneral(string textHeader, string message, string textBtYes, string textBtNo,
                                   Action actionYes, Action actionNo)
    : DataPopUpGeneral(std::move(message), std::move(textBtYes), std::move(textBtNo), std::move(actionYes),
                       std::move(actionNo))
{
    hasHeader = true;
    this->textHeader = std::move(textHeader);
}

DataPopUpGeneral DataPopUpGeneral::WithoutButtons(string textHeader, string message, Action automaticAction)
{
    // The automatic action travels in actionBtOk, the slot of the single button, whose label stays
    // empty.
    DataPopUpGeneral data(std::move(textHeader), std::move(message), "", std::move(automaticAction));
    // The constructor has set this to true, so it must be cleared for the dialog to count as
    // having no button.
    data.hasOneButton = false;
    data.withoutButton = true;
    return data;
}

DataPopUpGeneral DataPopUpGeneral::Attention(std::string_view messageKey, Action action)
{
    return {Tr("ATTENTION"), Tr(messageKey), Tr("CLOSE"), std::move(action)};
}
