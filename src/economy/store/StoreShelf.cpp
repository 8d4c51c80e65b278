/*
 * Lays the catalogue's sections out in a list and carries a purchase through to its message. Each
 * product copy is bound to `BuyVirtualProduct`, which sends the purchase; its success asks for
 * fresh user info, and that reply brings the success message. The request events are static and
 * shared with other listeners, so the shelf listens only during its own purchase. Success and
 * failure alike end in `EndPurchase`, which stops the listening and closes the wait overlay.
 */
#include "economy/store/StoreShelf.h"

#include "backend/BrainCloudServices.h"
#include "backend/ErrorCodes.h"
#include "backend/JsonStringServices.h"
#include "economy/store/BrainCloudServicesStore.h"
#include "economy/store/CategoryContainer.h"
#include "economy/store/StoreCatalog.h"
#include "economy/store/StoreProduct.h"
#include "economy/widgets/Prizes.h"
#include "engine/text/Strings.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/config/ConfigTorneo.h"

namespace {

constexpr int tilesPerRow = 3;
constexpr const char* purchaseSound = "Audio/win-coins"; // what was bought drops into the purse

template <class T>
T& AddItem(ui::Parent parent)
{
    // The item gets a node of its own under the parent; it stays blank until the caller runs its
    // `Initialize`.
    return ui::Stack(parent).Node().Add<T>();
}

std::string CurrentTier()
{
    return User::dataTorneoAttributes ? ConfigTorneo::CodeOf(User::dataTorneoAttributes->type) : "";
}

std::string InCapitals(std::string text)
{
    // Only the letters a to z change, by 'A' - 'a' = -32: 'b' (98) becomes 'B' (66). The bytes of
    // accented UTF-8 letters lie outside that range and stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    return text;
}

} // namespace

StoreShelf& StoreShelf::Build(const ui::Piece<ui::ScrollView>& list)
{
    // The shelf sits on the list's own node, which lets `StoreMenu` reach the scroll view through
    // it.
    StoreShelf& shelf = list.Node().Add<StoreShelf>();
    shelf.contentList = list->Content();
    shelf.audioSource = list.Node().Add<engine::AudioSource>();
    return shelf;
}

std::string StoreShelf::NextTorneo()
{
    // The upgrade goes one step up from the first two tiers. From another tier, or with no
    // tournament data, the result is empty and `AddProductsToCategoryRow` offers no upgrade.
    if (CurrentTier() == ConstantsApp::T_PRINCIPIANTI) return ConstantsApp::T_REGIONALE;
    return CurrentTier() == ConstantsApp::T_REGIONALE ? ConstantsApp::T_NAZIONALE : "";
}

void StoreShelf::AddSection(const DataContainerStoreProducts& container)
{
    using Section = DataContainerStoreProducts;
    // A section whose view type matches none of these branches is left out without a message.
    if (container.typeView == Section::CATEGORY_SINGLE)
        AddProductsToCategorySingle(container.itemsOrder, AddCategory(container.title));
    else if (container.typeView == Section::CATEGORY_ROW || container.typeView == Section::CATEGORY_PREMIUM)
        AddProductsToCategoryRow(container.itemsOrder, AddCategory(container.title));
    else if (container.typeView == Section::PRODUCT_ROW)
        AddProductRow(container.itemsOrder, contentList);
}

void StoreShelf::Clear()
{
    contentList->GetNode().DestroyChildren();
}

engine::Ref<ui::Box> StoreShelf::AddCategory(const std::string& title)
{
    CategoryContainer& category = AddItem<CategoryContainer>(contentList);
    category.Initialize(title);
    return category.containerProducts;
}

std::vector<DataStoreProduct> StoreShelf::ProductsOf(const Ids& itemsOrder)
{
    std::vector<DataStoreProduct> products;
    // The order of the ids is kept and unknown ids are dropped. The action is added to the copy,
    // so the catalogue's own product stays unbound.
    for (const std::string& id : itemsOrder)
        if (const DataStoreProduct* product = StoreCatalog::FindProduct(id))
            products.emplace_back(*product).AddAction(engine::Bind(this, &StoreShelf::BuyVirtualProduct));
    return products;
}

void StoreShelf::AddProductsToCategorySingle(const Ids& itemsOrder, ui::Parent parent)
{
    // Seven products, for example, fill rows of 3, 3 and 1.
    ui::Piece(parent).AsGrid(tilesPerRow, theme::gapSmall);
    for (const DataStoreProduct& product : ProductsOf(itemsOrder))
        AddItem<SingleStoreProduct>(parent).Initialize(product);
}

void StoreShelf::AddProductsToCategoryRow(const Ids& itemsOrder, ui::Parent parent)
{
    for (const DataStoreProduct& product : ProductsOf(itemsOrder)) {
        // With no tier left to reach, an upgrade removes the whole section: `parent` is the
        // products' column, and its parent node holds the heading as well. The return also skips
        // the products after it, as their column is gone.
        if (product.idProduct != TournamentUpgrade)
            AddItem<RowStoreProduct>(parent).Initialize(product);
        else if (NextTorneo().empty())
            return parent->GetNode().Parent()->Destroy();
        else
            AddItem<RowStoreProductTorneo>(parent).Initialize(product, NextTorneo());
    }
}

void StoreShelf::AddProductRow(const Ids& itemsOrder, ui::Parent parent)
{
    // This view shows one product, so ids after the first are ignored; if the first is unknown, no
    // row is added.
    if (itemsOrder.empty()) return;
    for (const DataStoreProduct& product : ProductsOf({itemsOrder.front()}))
        AddItem<RowStoreProduct>(parent).Initialize(product);
}

void StoreShelf::BuyVirtualProduct(const std::string& productId)
{
    uiRoot = Util::Get_UI_Manager();
    uiRoot->OpenWaitOverlay();
    // Handlers left from an earlier purchase would be called along with the new ones, and one
    // reply would be handled twice.
    StopListening();
    // These come before the request, which can raise its failure within the call when the backend
    // is unavailable.
    BrainCloudServicesStore::OnSuccessBuyVirtualProduct.Add(this, &StoreShelf::SuccessBuy);
    BrainCloudServicesStore::OnFailBuyVirtualProduct.Add(this, &StoreShelf::FailBuy);
    BrainCloudServicesStore::instance->BuyVirtualProductEvent(productId, 1);
}

void StoreShelf::SuccessBuy(const std::string& idProduct)
{
    // The first stage is over; the overlay stays open until the user info has arrived as well.
    StopListening();
    BrainCloudServices::OnSuccessUserInfo.Add(this, &StoreShelf::SuccessUserInfo);
    BrainCloudServices::OnFailUserInfo.Add(this, &StoreShelf::FailUserInfo);
    // The product's id goes along because `SuccessUserInfo` finds the product by the text that its
    // event brings.
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO, idProduct);
}

void StoreShelf::FailBuy(int status, const std::string&, const std::string& idProduct)
{
    EndPurchase();
    const DataStoreProduct* product = StoreCatalog::FindProduct(idProduct);
    // The message about funds names the product's currency, so an unknown product gets the general
    // error too.
    if (status != ErrorCodes::INSUFFICIENT_FUND || !product)
        return uiRoot->ShowAttention("ERROR_VIRTUAL_BUY", "errorPopUpPurchase");

    // Any currency other than coins is named as gems.
    const std::string currency = Tr(product->priceCurrency == ConstantsApp::COINS ? "COINS" : "GEMS");
    uiRoot->CreatePopUpGeneric(
        {Tr("ATTENTION"), Tr("INSUFFICIENT_FUNDS", {{"[%currency]", currency}}), Tr("CLOSE"), nullptr},
        "errorPopUpInsufficient");
}

void StoreShelf::SuccessUserInfo(const std::string& idProduct)
{
    EndPurchase();
    const DataStoreProduct* product = StoreCatalog::FindProduct(idProduct);
    if (!product) return;

    std::string message = product->messagePurchased;
    if (idProduct == TournamentUpgrade) {
        // The tier is read after the refresh, so this is the player's current one and not the
        // result of `NextTorneo`.
        message =
            engine::ReplaceAll(message, "[%nameTorneo]", InCapitals(ConfigTorneo::NameOf(CurrentTier())));
        // `PopUpStore` closes itself on this event, so it has to come before the new message is
        // created.
        OnUpgradeBought.Raise();
    }
    if (message.empty()) message = Tr("MESSAGE_GENERIC_SUCCESS_PURCHASE");
    prizes::PlaySound(purchaseSound, audioSource);
    uiRoot->CreatePopUpGeneric({Tr("CONGRATULATIONS"), message, Tr("OK"), nullptr}, "popSuccessPurchase");
}

void StoreShelf::StopListening()
{
    // All four are removed whatever the stage, so callers need not know how far the purchase got.
    BrainCloudServicesStore::OnSuccessBuyVirtualProduct.RemoveAll(this);
    BrainCloudServicesStore::OnFailBuyVirtualProduct.RemoveAll(this);
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
}

void StoreShelf::EndPurchase()
{
    StopListening();
    // `uiRoot` is set in `BuyVirtualProduct`, so this may run only after a purchase has begun.
    uiRoot->ClosePopUpLoading();
}
