/*
 * Shows one deck as a card: Build lays out the widgets, Initialize fills them, and Update polls
 * the shared loader and the selected deck in order to refresh the badge and the mark.
 * `downloading` is only cleared here, so whoever starts a download has to set it. Disabling
 * destroys the node, so a hidden card must be built anew.
 */
#include "screens/options/ThumbCard.h"

#include "screens/ScreenPieces.h"
#include "shell/Loader.h"
#include "shell/LoaderDeck.h"
#include "state/Globals.h"

namespace {

constexpr int complete = 100;

} // namespace

ThumbCard& ThumbCard::Build(ui::Parent parent)
{
    const auto button = ui::Pressable(parent, "deck").AsColumn().Surface(theme::panel).Padding(theme::gap);
    button->fadesWhenDisabled = false;
    ThumbCard& thumb = button.Node().Add<ThumbCard>();
    thumb.button = button;
    thumb.thumbImage = ui::Picture(button).Grow();
    thumb.textName = ui::Text(button, theme::title).Centered().OneLine();
    thumb.GO_InUse = view::ChosenMark(button, 36, 0).Node();

    const auto badge = ui::Row(thumb.thumbImage, theme::gapSmall).Surface(theme::brassButton.surface);
    badge.Anchor(ui::anchor::Bottom).Height(40).Padding(theme::pageMargin, 0);
    ui::Icon(badge, "Icons/download", 22, theme::ink);
    thumb.labelDownload = ui::Text(badge, theme::brassButton.text).OneLine();
    thumb.GO_Download = badge.Node();
    return thumb;
}

void ThumbCard::Initialize(DataThumbCard newData)
{
    data = std::move(newData);
    GetNode().name = data.filename;
    thumbImage->sprite = data.sprite;
    textName->SetText(data.name);
    // Call Initialize once per card, as each call adds another click handler.
    button->OnClick.Add(this, [this] { data.action(data.filename, *button); });
    // The button starts locked, and nothing in this class unlocks it.
    button->interactable = false;
    labelDownload->SetText(Tr("DOWNLOAD"));
    GO_Download->SetActive(false);
}

bool ThumbCard::CheckDownloadedDeck() const
{
    return LoaderDeck::ExistLocalDeck(data.filename);
}

void ThumbCard::Update()
{
    // The progress is shared, so the flag tells whether it concerns this card. At 45 the badge
    // reads "45%"; at 100 the flag falls before the label is written, so "100%" is not shown.
    if (downloading && Loader::progress >= complete) {
        downloading = false;
        GO_Download->SetActive(false);
    }
    labelDownload->SetText(downloading ? std::to_string(Loader::progress) + "%" : Tr("DOWNLOAD"));
    GO_InUse->SetActive(!downloading && data.filename == Globals::SELECTED_DECK);
}

void ThumbCard::OnDisable()
{
    GetNode().Destroy();
}
