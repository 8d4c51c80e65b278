/*
 * Runs one points target of a tab bar: it writes the tab's label, marks the tab that matches the
 * current option, and stores the target when it is chosen. Build must supply the target and the
 * widgets first. Enabling refreshes the label at once but delays the selection and the listening;
 * disabling undoes both, so that a second enabling does not listen twice.
 */
#include "screens/options/PointsModElement.h"

#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "screens/ScreenPieces.h"
#include "state/OptionsGame.h"
#include "state/UserLocalData.h"

using Velmora::TypePoints;

namespace {

constexpr float initDelay = 0.2f;

} // namespace

PointsModElement& PointsModElement::Build(ui::Parent tabBar, TypePoints typePoints)
{
    const auto tab = ui::Tab(tabBar, "points" + std::to_string(int(typePoints))).Height(64);
    PointsModElement& element = tab.Node().Add<PointsModElement>();
    element.typePoints = typePoints;
    element.toggle = tab;
    element.label = tab->label;
    element.label->SetWrap(ui::Label::Wrap::Lines);
    element.label->SetRich(true);
    element.imgSelected = view::ChosenMark(tab, 22, theme::gapTiny);
    return element;
}

void PointsModElement::OnEnable()
{
    UpdateSettings();
    Invoke(&PointsModElement::Init, initDelay);
}

void PointsModElement::OnDisable()
{
    // An element hidden within the 0.2 seconds would otherwise start listening while disabled.
    CancelInvoke(&PointsModElement::Init);
    toggle->OnValueChanged.RemoveAll(this);
}

void PointsModElement::UpdateSettings()
{
    const bool oneRound = typePoints == TypePoints::SHORT;
    VALUE_REF = std::to_string(int(typePoints));
    // With a value of 21 the key is "21_POINTS", and a text "21 points" becomes an enlarged "21"
    // above "points". Words after the second are dropped, and a single word stays as it is.
    std::string text = Tr(oneRound ? "SINGLE_ROUND" : VALUE_REF + "_POINTS");
    if (const auto words = engine::Split(text, ' '); words.size() >= 2)
        text = (oneRound ? words[0] : "<size=22>" + words[0] + "</size>") + "\n" + words[1];
    label->SetText(std::move(text));
}

void PointsModElement::Init()
{
    InitializeCurrentToggleTypePoints(int(OptionsGame::OPTIONS_POINTS_SINGLE));
    // Added after the toggle is set, so that showing the current target does not store it again.
    toggle->OnValueChanged.Add(this, &PointsModElement::OnChanged);
}

void PointsModElement::InitializeCurrentToggleTypePoints(int currentTarget)
{
    const bool isCurrent = int(typePoints) == currentTarget;
    if (isCurrent) toggle->SetOn(true);
    imgSelected->SetActive(isCurrent);
}

void PointsModElement::OnChanged(bool isOn)
{
    imgSelected->SetActive(isOn);
    // The tab that loses the choice only drops its mark; the one that gains it does the storing.
    if (!isOn) return;
    OptionsGame::OPTIONS_POINTS_SINGLE = typePoints;
    engine::Settings::SetString(UserLocalData::KEY_TYPE_POINTS, VALUE_REF);
}
