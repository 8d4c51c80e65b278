/*
 * Refreshes the user info each time the screen is enabled and lays the catalogue out when the
 * reply arrives. A wait overlay covers the time between. A missing catalogue or a failed refresh
 * leads to an error dialog, whose button goes back.
 */
#include "economy/store/StoreMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/store/StoreCatalog.h"
#include "economy/store/StoreShelf.h"
#include "economy/widgets/BalanceBars.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"

namespace {

constexpr const char* errorDialog = "popErrorStore";

} // namespace

void StoreMenu::Build(engine::Node& root)
{
    auto [menu, content] = view::Screen<StoreMenu>(root, Velmora::NameMenu::StoreMenu, "SHOP");
    BalanceBars::Build(content);
    menu.shelf = StoreShelf::Build(ui::List(content, theme::gap).Margin(-theme::gapSmall, 0));
}

void StoreMenu::CorrectionCanvasScaler()
{
    MatchNarrowScreen(0.8f);
    MatchWideScreen(-0.23f);
}

void StoreMenu::OnEnable()
{
    navigationBar->ShowMenuButton(false);
    navigationBar->ShowBackButton(true);
    if (!StoreCatalog::IsAvailable()) return ShowStoreError();

    OpenWaitOverlay();
    // The listeners go on before the request, so that an answer raised within the call is not
    // missed.
    BrainCloudServices::OnSuccessUserInfo.Add(this, &StoreMenu::SuccessUserInfo);
    BrainCloudServices::OnFailUserInfo.Add(this, &StoreMenu::FailUserInfo);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void StoreMenu::OnDisable()
{
    // A reply that comes after the screen is left must not fill the hidden list.
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
    // Sections are appended on each opening, so without this the next one would show them twice.
    if (shelf) shelf->Clear();
}

void StoreMenu::SuccessUserInfo(const std::string&)
{
    // The events are static, and a purchase in `StoreShelf` raises them again through its own
    // refresh. If this menu still listened, each purchase would append the whole catalogue once
    // more.
    EndUserInfo();
    PopulateList();
}

void StoreMenu::FailUserInfo(int, const std::string&)
{
    ShowStoreError();
    EndUserInfo();
}

void StoreMenu::EndUserInfo()
{
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
    CloseWaitOverlay();
}

void StoreMenu::PopulateList()
{
    for (const DataContainerStoreProducts& container : StoreCatalog::dataContainerStore)
        shelf->AddSection(container);
    const auto list = shelf->GetNode().Get<ui::ScrollView>();
    // The text speaks for a catalogue without sections; it is blank when there are sections, even
    // if their products were not found.
    list->SetEmptyText(StoreCatalog::dataContainerStore.empty() ? Tr("STORE_EMPTY") : "");
    list->ScrollToTop();
}

void StoreMenu::ShowStoreError()
{
    auto error = DataPopUpGeneral::Attention("ERROR_STORE_NOT_AVAILABLE",
                                             engine::Bind(this, &StoreMenu::LeaveAfterError));
    // Without the close button, the dialog's own button is the way to `LeaveAfterError`.
    error.showCloseButton = false;
    CreatePopUpGeneric(std::move(error), errorDialog);
}

void StoreMenu::LeaveAfterError()
{
    navigationBar->PressBtBack();
    uiManager->ClosePopUp(errorDialog);
}
