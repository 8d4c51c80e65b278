/*
 * Shows the sections that the payload picks from the catalogue. `Build` makes the dialog and its
 * shelf, and `OnStart` later fills them, or closes the pop-up when the payload or the catalogue is
 * missing. A bought upgrade closes it too.
 */
#include "economy/store/PopUpStore.h"

#include "economy/store/StoreCatalog.h"
#include "economy/store/StoreShelf.h"
#include "economy/widgets/BalanceBars.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/EconomyPayloads.h"

void PopUpStore::Build(engine::Node& root)
{
    auto [menu, content, title, btClose] = view::Dialog<PopUpStore>(root, "SHOP");
    menu.title = title;
    BalanceBars::Build(content);
    menu.shelf = StoreShelf::Build(ui::List(content, theme::gap).Grow(0).Height(440).Margin(-theme::gap, 0));
    menu.shelf->OnUpgradeBought.Add(&menu, &PopUpStore::OnUpgradeBought);
}

void PopUpStore::OnStart()
{
    const DataPopUpStore* data = Payload<DataPopUpStore>();
    if (!data || !StoreCatalog::IsAvailable()) return ClosePopUp();
    title->SetText(data->title);
    PopulateList(*data);
}

void PopUpStore::PopulateList(const DataPopUpStore& data)
{
    const auto& containers = StoreCatalog::dataContainerStore;
    for (const auto& [key, categoryId] : data.dictCategories) {
        const auto container =
            std::ranges::find(containers, categoryId, &DataContainerStoreProducts::categoryId);
        // Sections appear in the order of `dictCategories`, and an id that the catalogue lacks is
        // passed over.
        if (container != containers.end()) shelf->AddSection(*container);
    }
}

void PopUpStore::OnUpgradeBought()
{
    // The shelf raises its event before it creates the success message, so these closings come
    // first.
    uiManager->ClosePopUp(UI_Manager::ID_POP_SUBSCRIBE);
    ClosePopUp();
}
