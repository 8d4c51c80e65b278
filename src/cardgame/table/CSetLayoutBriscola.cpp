/*
 * Builds the table from a layout file, lays out the deck and moves cards between slots.
 * CreateTable must run before CreateAllCardsDeck, which needs the deck's slots. A card belongs to
 * a slot by being a child of its node, and the hand and desk lookups rely on that, while the card
 * lists are kept beside it. Motions reparent the card first and then let it fly, so a slot counts
 * as taken before its card arrives.
 */
#include "cardgame/table/CSetLayoutBriscola.h"

#include "cardgame/table/CLayoutLoader.h"
#include "cardgame/table/CPoints.h"
#include "cardgame/table/CardAtlas.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/ui/Theme.h"
#include "engine/world/Camera.h"
#include "shell/LoaderDeck.h"
#include "state/ConstantsApp.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float tabletRatio = 0.64f;
constexpr int notchPixels = 10;
constexpr int mostTrumpTilt = 3; // degrees
constexpr int shownInDeck = 8;
// Keeps the face-down cards' depths above a floor: the lowest of them gets 13, whatever the size
// of the deck.
constexpr int depthUnderDeck = 11;
constexpr float faceDown = 180;

constexpr Surface pointsPlate{.top = theme::brassLight,
                              .bottom = theme::brass,
                              .radius = theme::round,
                              .border = theme::brassDark,
                              .borderWidth = 1.5f,
                              .shadow = theme::black.WithAlpha(0.4f),
                              .shadowBlur = 4,
                              .shadowDrop = 2};
constexpr Surface deckPlate{.top = theme::walnutLight,
                            .bottom = theme::walnut,
                            .radius = theme::round,
                            .border = theme::brassLight,
                            .borderWidth = 2,
                            .shadow = theme::black.WithAlpha(0.5f),
                            .shadowBlur = 4,
                            .shadowDrop = 2};

// Its own angles, with `z` about the view axis.
void Turn(CCard& card, float z)
{
    // The x and y angles are passed on as they are, so a card keeps the face it shows and only its
    // tilt changes.
    card.DeferredAnimCardRotation({Vec2(card.GetNode().Angles()), z});
}

} // namespace

CSetLayoutBriscola::Slot CSetLayoutBriscola::Side::FirstEmptyHandSlot() const
{
    // A card still in flight already fills its slot, so cards dealt in quick succession get
    // different slots.
    const auto empty =
        std::ranges::find_if(handSlots, [](const Slot& slot) { return slot->ChildCount() == 0; });
    // A full hand yields the last slot rather than a null reference.
    return empty == handSlots.end() ? handSlots.back() : *empty;
}

void CSetLayoutBriscola::OnCreate()
{
    LoaderDeck::OnSuccessLoadDeck.Add(this, &CSetLayoutBriscola::ChangeDeck);
}

std::string CSetLayoutBriscola::LayoutForScreen(std::string_view phone, std::string_view notch,
                                                std::string_view tablet)
{
    // The notch is tested first, so a tablet-shaped screen with large safe areas still gets the
    // notch layout.
    const bool hasNotch = Screen::GetShape().safeTop + Screen::GetShape().safeBottom > notchPixels;
    return fmt::format("ConfigLayout/{}", hasNotch                                            ? notch
                                          : ConstantsApp::RATIO_SCREEN_PORTRAIT > tabletRatio ? tablet
                                                                                              : phone);
}

float CSetLayoutBriscola::CorrectionRatio(float ratio)
{
    constexpr float phoneSlope = 3, tabletSlope = 2.6f;
    // A landscape or square screen takes the ratio as it comes.
    if (Screen::Height() <= Screen::Width()) return ratio;
    const float portrait = ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // The correction is zero at a portrait ratio of 0.5. At 0.46 it adds 3 * 0.04 = 0.12, and at
    // 0.75 it takes away 2.6 * 0.25 = 0.65.
    return ratio + (portrait < tabletRatio ? phoneSlope : tabletSlope) * (0.5f - portrait);
}

void CSetLayoutBriscola::CreateTable(std::string_view pathFileLayout)
{
    CLayoutLoader loader;
    loader.LoadLayout(pathFileLayout);
    BuildTable(loader);
}

void CSetLayoutBriscola::BuildTable(const CLayoutLoader& loader)
{
    // Height over width of the layout's screen, less that of this one, plus 1, so equal shapes
    // give 1 before the correction. A 1080 by 1920 layout on a 1080 by 2160 screen gives 1.778 - 2
    // + 1 = 0.778.
    const float ratio =
        CorrectionRatio(loader.ScreenSize.y / loader.ScreenSize.x - Screen::Size().y / Screen::Size().x + 1);
    const auto place = [&](const std::string& name) -> Node& {
        // The map's at() throws for a name that the layout lacks, so a layout file must have a
        // line for every slot and counter placed below.
        const TLayoutObject& entry = loader.layoutData.at(name);
        Node& node = GetNode().AddChild(name);
        node.SetLocalPosition(Camera::ViewportToWorld(entry.position));
        node.SetLocalAngles(entry.rotation);
        // Only width and height follow the screen's shape; the z scale stays as the file gives it.
        node.SetLocalScale(entry.scale * Vec3(ratio, ratio, 1));
        return node;
    };
    const auto buildSide = [&](const std::string& owner, const std::string& deskSlot) {
        Side side{.deskSlot = place(deskSlot), .pile = place("deck_" + owner)};
        for (int i = 0; i < Rules::CardsInHand; ++i)
            side.handSlots[i] = place(fmt::format("card_{}_{}", owner, i + 1));
        side.points = CPoints::Create(place("points_" + owner), pointsPlate, theme::ink);
        side.points->SetActive(false);
        return side;
    };

    // This empties the list but destroys no nodes. Building adds new children, so an earlier table
    // must go through ClearTable first.
    cardsDeck.clear();
    user = buildSide("user", "card_desk_1");
    foe = buildSide("foe", "card_desk_2");
    placeHolderDeck = place("deck");
    placeHolderDeckSeed = place("deck_seed");
    // Replaces the rotation from the layout with a small random tilt, new for each table.
    placeHolderDeckSeed->SetAngles({0, 0, Random::Inclusive(-mostTrumpTilt, mostTrumpTilt)});
    deckCounter = CPoints::Create(place("deck_counter"), deckPlate, theme::ivory);
}

void CSetLayoutBriscola::CreateAllCardsDeck(const std::vector<std::string>& deckOfCards)
{
    const CardAtlas atlas = CardAtlas::OfSelectedDeck();
    const int count = int(deckOfCards.size());
    // The last name is the trump and is laid apart after the loop. The list must not be empty,
    // because back() needs an element.
    for (int i = 0; i < count - 1; ++i) {
        CCard& card = CCard::Create(*placeHolderDeck, deckOfCards[i], atlas);
        card.GetNode().SetLocalAngles({0, faceDown, -180});
        // The next card to be drawn lies on top: with 40 cards the depths run from 51 for the
        // first down to 13 for the 39th.
        card.setDepth(count + depthUnderDeck - i);
        card.SetVisible(i < shownInDeck);
        cardsDeck.push_back(card);
    }
    CCard& trump = CCard::Create(*placeHolderDeckSeed, deckOfCards.back(), atlas);
    // The quarter turn is local, so it adds to the random tilt of the trump's slot.
    trump.GetNode().SetLocalAngles({0, 0, 270});
    cardsDeck.push_back(trump);
}

void CSetLayoutBriscola::ClearTable()
{
    GetNode().DestroyChildren();
    // The slots become null references here, so CardOnDesk, FirstEmptyHandSlot and the spacing of
    // hands need a newly built table.
    user = foe = {};
    cardsDeck.clear();
}

void CSetLayoutBriscola::HideTable()
{
    // Only the children are switched off, so this component stays active and the nodes of the next
    // table start out visible.
    for (const Ref<Node>& placed : GetNode().Children()) placed->SetActive(false);
}

void CSetLayoutBriscola::SetVisibleAllCards(bool value)
{
    for (const Ref<CCard>& card : GetNode().GetAllInChildren<CCard>()) card->SetVisible(value);
}

void CSetLayoutBriscola::UpdateDeckCounter()
{
    // The trump is part of the list, so the counter shows 1 while only the trump is left and hides
    // once it is drawn.
    deckCounter->SetPoint(int(cardsDeck.size()));
    deckCounter->SetActive(!cardsDeck.empty());
}

void CSetLayoutBriscola::ChangeDeck()
{
    const CardAtlas atlas = CardAtlas::OfSelectedDeck();
    for (const Ref<CCard>& card : GetNode().GetAllInChildren<CCard>(true)) card->setTexture(atlas);
}

void CSetLayoutBriscola::AnimCardFaceDown(CCard& card, Node& slot, const CCard::Motion& motion)
{
    AnimCardTo(card, slot, FromEuler({0, faceDown, slot.Angles().z}), motion);
}

// A card turned over shows its tilt mirrored, so one that lies face up leans the other way to look the same.
void CSetLayoutBriscola::AnimCardFaceUp(CCard& card, Node& slot, const CCard::Motion& motion)
{
    AnimCardTo(card, slot, FromEuler({0, 0, -slot.Angles().z}), motion);
}

void CSetLayoutBriscola::AnimCardTo(CCard& card, Node& slot, Quat rotation, const CCard::Motion& motion)
{
    // The new parent is set before the motion starts, so lookups by slot see the card in its new
    // place at once.
    card.GetNode().SetParent(slot);
    // The scale is left at its default of 1 under the parent, so the card ends at the size of its
    // slot.
    card.setTweenParam({slot.Position(), rotation}, motion);
}

// Two cards close up to half a slot on either side of the middle, as a small fan, and spread back onto their
// slots; a single card goes to the middle.
void CSetLayoutBriscola::Respace(const Side& side, bool closesUp)
{
    const Vec3 first = side.handSlots[0]->Position(), middle = side.handSlots[1]->Position();
    if (side.cards.size() == 1) {
        CCard& card = *side.cards.front();
        // Only x changes for a single card; it keeps its own height and distance.
        const Vec3 here = card.GetNode().Position();
        card.DeferredAnimCardFluid({middle.x, here.y, here.z});
        return Turn(card, 0);
    }

    const std::array held{side.handSlots[0]->GetInChildren<CCard>(),
                          side.handSlots[1]->GetInChildren<CCard>(),
                          side.handSlots[2]->GetInChildren<CCard>()};
    // The list and the slots must agree on two cards. In between, as when a third card already
    // sits in a slot but not in the list, nothing moves.
    if (side.cards.size() != 2 ||
        std::ranges::count_if(held, [](const Ref<CCard>& card) { return bool(card); }) != 2)
        return;
    // Starts on the first slot's side and changes sign after each card found. With slots at x =
    // -2, 0 and 2 the two cards go to -1 and 1, whichever slots they hold.
    float towardsSide = -(middle.x - first.x) / 2;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) continue;
        held[i]->DeferredAnimCardFluid(closesUp ? Vec3(middle.x + towardsSide, first.y, first.z)
                                                : side.handSlots[i]->Position());
        towardsSide = -towardsSide;
    }
    // A card in the middle slot takes the opposite tilt of its neighbour, so a neighbour at 10
    // degrees gives -10 and the pair forms a fan. Spreading sets it upright again. Cards in the
    // outer slots keep their tilt.
    if (held[1]) Turn(*held[1], closesUp ? -(held[0] ? held[0] : held[2])->GetNode().Angles().z : 0);
}
