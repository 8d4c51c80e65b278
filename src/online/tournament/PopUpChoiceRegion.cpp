/*
 * Lets the player pick one of twenty Italian regions and hands the choice to whoever listens to
 * OnChooseRegion. Build makes one toggle per region in a shared group, and each change that
 * switches one on updates the region member. Nothing is announced until Continue is pressed.
 */
#include "online/tournament/PopUpChoiceRegion.h"

#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float tabletRatio = 0.65f, tabletMatch = 0.4f;
constexpr int columns = 3;
constexpr float nameSize = 15;

// Each name serves as label, node name and the value that is sent, so changing its spelling here
// also changes what listeners receive.
constexpr const char* regionNames[] = {"Abruzzo",
                                       "Basilicata",
                                       "Calabria",
                                       "Campania",
                                       "Emilia Romagna",
                                       "Friuli Venezia Giulia",
                                       "Lazio",
                                       "Liguria",
                                       "Lombardia",
                                       "Marche",
                                       "Molise",
                                       "Piemonte",
                                       "Puglia",
                                       "Sardegna",
                                       "Sicilia",
                                       "Toscana",
                                       "Trentino Alto Adige",
                                       "Umbria",
                                       "Valle d'Aosta",
                                       "Veneto"};

} // namespace

void PopUpChoiceRegion::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopUpChoiceRegion>(root, "TITLE_CHOICE_REGION");
    // With the close button hidden, Continue is the button that leads out of the dialog.
    btClose.Hidden();
    const auto grid = ui::Grid(content, columns, theme::gapTiny);
    menu.regions = grid.Node().Add<ui::ToggleGroup>();
    for (const char* name : regionNames) {
        const auto toggle = ui::Make<ui::Toggle>(grid, name).Height(theme::touchSize).Padding(theme::gapTiny);
        toggle->label = ui::Text(toggle, theme::strong, name).Centered();
        toggle->SetLook([toggle](bool on) {
            toggle->SetStyle(on ? theme::brassButton : theme::quietButton);
            // Set after the style, so that the label ends up at 15 in both looks.
            toggle->label->SetFontSize(nameSize);
        });
        menu.regions->Add(*toggle);
        // The current region is marked silently and before the listener is added, so building the
        // dialog doesn't count as a choice. If no name matches, no toggle is switched on here.
        toggle->SetOnSilently(name == menu.region);
        toggle->OnValueChanged.Add(&menu, &PopUpChoiceRegion::OnChangedValue);
    }
    ui::TextButton(content, "btContinue", theme::primaryButton, Tr("Continue"))
        .OnClick(menu, &PopUpChoiceRegion::OnPressBtContinue);
}

void PopUpChoiceRegion::CorrectionCanvasScaler()
{
    // A ratio of 0.75 is over the limit and gets the match of 0.4, while 0.56 leaves the canvas as
    // it is.
    if (ConstantsApp::RATIO_SCREEN_PORTRAIT > tabletRatio) SetCanvasMatch(tabletMatch);
}

// A choice is two changes: the old toggle goes off, and then the new one comes on.
void PopUpChoiceRegion::OnChangedValue(bool isOn)
{
    // The change to off is skipped, as the new selection is certain only once a toggle has come
    // on. The node's name is the region's name, given to it in Build.
    if (isOn) region = regions->Selected()->GetNode().name;
}

void PopUpChoiceRegion::OnPressBtContinue()
{
    // Listeners get the region before the pop-up closes. If no toggle was touched, they get the
    // one it already had.
    OnChooseRegion.Raise(region);
    ClosePopUp();
}
