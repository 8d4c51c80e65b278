/*
 * Fills the tile of one achievement and finds its icon among the bundled sprites, in the device's
 * cache or on the network. Build makes a dim tile, Initialize fills it and brightens an earned
 * one, and LoadIcon chooses the source. A downloaded icon is saved late: LoadIcon only raises a
 * flag, and OnDestroy writes the picture if it has arrived by then.
 */
#include "screens/profile/AchievementElement.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"
#include "engine/ui/Kit.h"
#include "platform/backend/BackendClient.h"
#include "shell/LoaderTextureFromUrl.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/UserLocalData.h"

namespace {

constexpr engine::Color unearnedTint = engine::Color::Hex(0x5A6B62, 0.55f); // plainly not yet won

// "gold" for "https://host/icons/gold.png?v=2".
std::string StemOf(const std::string& url)
{
    // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, so the whole text is kept. The
    // cut is at the first dot: "cup.big.png" gives "cup".
    const std::string file = url.substr(url.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

std::string FirstTwoWords(std::string_view title)
{
    // "Master of Cards" gives "Master" above "of"; later words are dropped.
    const std::vector<std::string> words = engine::Split(title, ' ');
    if (words.empty()) return {};
    return words.size() == 1 ? words[0] : words[0] + "\n" + words[1];
}

} // namespace

AchievementElement& AchievementElement::Build(ui::Parent parent)
{
    const auto tile = ui::Column(parent, theme::gapTiny).Surface(theme::well).Padding(theme::gapSmall);
    AchievementElement& element = tile.Node().Add<AchievementElement>();
    element.imgAchiev = ui::Picture(tile).Height(76).Tint(unearnedTint);
    element.downText = ui::Text(tile, theme::caption).Height(36).Centered();
    const auto badge = ui::Stack(tile).Anchor(ui::anchor::TopRight).Surface(theme::badge).Padding(7, 2);
    element.upText = ui::Text(badge, theme::strong).FontSize(13).OneLine();
    return element;
}

void AchievementElement::Initialize(const DataAchievementElement& newData)
{
    data = newData;
    GetNode().name = data.id;
    // There is no branch for the unearned case, because Build has already dimmed the picture. A
    // tile is therefore meant to be filled once.
    if (data.status == DataAchievementElement::AWARDED) {
        imgAchiev->tint = engine::Color::White();
        downText->SetColor(theme::ivory);
    }
    upText->SetText("x" + std::to_string(data.quantity));
    upText->ParentBox()->SetActive(data.enableQuantity && data.quantity != 0);
    downText->SetText(FirstTwoWords(data.title));
    LoadIcon();
}

void AchievementElement::LoadIcon()
{
    // Without an address the id names a bundled sprite. An id that is not a plain name loads
    // nothing.
    if (data.imageUrl.empty()) {
        if (engine::IsPlainName(data.id)) imgAchiev->sprite = engine::LoadSprite("Achievements/" + data.id);
        return;
    }
    // The version is part of the file name, so a new version misses the old file and is
    // downloaded: "gold" with version "3" gives "gold_version_3".
    nameLocalFile = StemOf(data.imageUrl) + "_version_" + data.versionImg;
    // A name that fails this test is neither read from the device nor saved to it.
    const bool cacheable = engine::IsPlainName(nameLocalFile);
    if (const auto bytes = cacheable ? Util::LoadImageFromFile(nameLocalFile) : std::nullopt)
        imgAchiev->sprite = engine::Sprite::Whole(engine::Texture::FromBytes(*bytes));
    if (imgAchiev->sprite) return;

    // A download that fails leaves the placeholder.
    imgAchiev->sprite = engine::LoadSprite(view::missingPicture);
    LoaderTextureFromUrl::instance->LoadTexture(platform::BackendClient::Get().AddressOf(data.imageUrl),
                                                imgAchiev);
    // Set only on the path of a download, so an icon that came from the cache is not written back.
    flagSaveImage = cacheable;
}

// The image shows the placeholder until its download has succeeded.
void AchievementElement::OnDestroy()
{
    if (flagSaveImage && imgAchiev->sprite && imgAchiev->sprite != engine::LoadSprite(view::missingPicture))
        UserLocalData::SaveImage(nameLocalFile, *imgAchiev->sprite.texture);
}
