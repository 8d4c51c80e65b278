/*
 * Draws a product as a tile or a row, with a picture and a price button that runs the product's
 * buy action. Each `Initialize` copies the product first, because the button and the picture read
 * that copy, and creates the image before `LoadPicture` writes to it. A picture missing from the
 * cache is replaced by a placeholder while it downloads. The tournament row takes its trophy from
 * the assets instead.
 */
#include "economy/store/StoreProduct.h"

#include "economy/widgets/Prizes.h"
#include "engine/render/Texture.h"
#include "engine/text/Strings.h"
#include "engine/web/Web.h"
#include "platform/backend/BackendClient.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/UserLocalData.h"
#include "state/config/ConfigTorneo.h"

namespace {

engine::Color ColorOf(std::string_view category)
{
    constexpr auto colorGems = engine::Color::Hex(0x9FDCF5), colorHearts = engine::Color::Hex(0xFFB0A6);
    if (category == "gems") return colorGems;
    if (category == "heart") return colorHearts;
    return category == "coins" ? theme::brassLight : theme::ivory;
}

} // namespace

void StoreProduct::BuyProduct()
{
    // The action is optional: a product that was given none ignores the tap.
    if (data.actionBuyProduct) data.actionBuyProduct(data.idProduct);
}

void StoreProduct::AddBuyButton(ui::Parent parent, bool saysPurchase)
{
    const auto button =
        ui::Pressable(parent, "btBuy_" + data.idProduct).AsRow(theme::gapTiny).Justify(ui::Justify::Center);
    button.Surface(theme::primaryButton.surface)
        .Padding(theme::gapSmall, 0)
        .OnClick(*this, &StoreProduct::BuyProduct);
    // Rows have room for the word, while tiles show just the currency and the price.
    if (saysPurchase) ui::Text(button, theme::primaryButton.text, Tr("PURCHASE")).Margin(theme::gapTiny, 0);
    ui::Picture(button).Size(24)->sprite = prizes::PictureOf(data.priceCurrency);
    button->label =
        ui::Text(button, theme::primaryButton.text, Util::InserThousandInToString(data.price)).OneLine();
}

void StoreProduct::LoadPicture()
{
    // The version is part of the cache name: product "a" in version "2" is looked up as
    // "a_version_2". A new version thus misses the old file and is downloaded.
    const auto bytes = Util::LoadImageFromFile(CacheName());
    productImg->sprite = engine::Sprite::Whole(bytes ? engine::Texture::FromBytes(*bytes) : nullptr);
    // Bytes that are absent or cannot be decoded leave no sprite, and the code goes on to the
    // placeholder.
    if (productImg->sprite) return;
    productImg->sprite = engine::LoadSprite(view::missingPicture);
    if (!data.imgUrl.empty()) StartRoutine(Download());
}

engine::Routine StoreProduct::Download()
{
    // The request is a local of the routine, so it lives across the wait and the lambda's
    // reference to it stays valid.
    const engine::WebRequest request(platform::BackendClient::Get().AddressOf(data.imgUrl));
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    // After a failed request or an unreadable image the placeholder stays and nothing is cached,
    // so the next `Initialize` tries again.
    if (const auto texture = request.Succeeded() ? engine::Texture::FromBytes(request.Body()) : nullptr) {
        productImg->sprite = engine::Sprite::Whole(texture);
        UserLocalData::SaveImage(CacheName(), *texture);
    }
}

void SingleStoreProduct::Initialize(const DataStoreProduct& product)
{
    data = product;
    const auto tile = ui::Piece(GetNode().Get<ui::Box>())
                          .AsColumn(theme::gapTiny)
                          .Surface(theme::panel)
                          .Padding(theme::gapSmall);
    ui::Text(tile, theme::strong, data.title).TextColor(ColorOf(data.category)).Centered().OneLine();
    productImg = ui::Picture(tile).Height(80);
    AddBuyButton(tile, false);
    LoadPicture();
}

void RowStoreProduct::Initialize(const DataStoreProduct& product)
{
    data = product;
    FillRow(data.title);
    LoadPicture();
}

void RowStoreProduct::FillRow(std::string productName)
{
    const auto row =
        ui::Piece(GetNode().Get<ui::Box>()).AsRow(theme::gap).Surface(theme::panel).Padding(theme::gap);
    productImg = ui::Picture(row).Size(88);
    const auto details = ui::Column(row, theme::gapSmall).Grow();
    ui::Text(details, theme::strong, std::move(productName));
    AddBuyButton(details, true);
}

void RowStoreProductTorneo::Initialize(const DataStoreProduct& product, const std::string& tCode)
{
    // This comes before anything is built: a tier without configuration removes the whole row.
    if (!ConfigTorneo::dictDataTorneo.contains(tCode)) return GetNode().Destroy();
    data = product;
    FillRow(engine::ReplaceAll(data.title, "[%nameTorneo]", ConfigTorneo::NameOf(tCode)));
    // The trophy's name is what follows the first underscore: "x_gold" loads "Trophies/gold".
    // Without an underscore, npos + 1 wraps to 0 and the whole code is used.
    productImg->sprite = engine::LoadSprite("Trophies/" + tCode.substr(tCode.find('_') + 1));
}
