/*
 * Puts a plate and a text child on one node and shows a whole number there. The number is kept
 * nowhere but in the label's text: SetPoint writes it and GetPoint parses it back.
 */
#include "cardgame/table/CPoints.h"

#include "engine/text/Strings.h"
#include "engine/world/Quad.h"
#include "engine/world/WorldText.h"

using namespace engine;

namespace {

constexpr int depth = 100; // over the deck and the piles, under the cards of the trick
constexpr Vec2 plateSize{0.62f, 0.48f};

} // namespace

CPoints& CPoints::Create(Node& node, const Surface& plate, Color textColor)
{
    Quad& background = node.Add<Quad>();
    background.size = plateSize;
    background.surface = plate;
    background.depth = depth;

    CPoints& counter = node.Add<CPoints>();
    counter.text = node.AddChild("text").Add<WorldText>();
    counter.text->depth = depth;
    counter.text->color = textColor;
    return counter;
}

void CPoints::SetPoint(int point)
{
    text->SetText(std::to_string(point));
}

int CPoints::GetPoint() const
{
    // A text that is not a number, such as one not yet set, counts as 0.
    return ParseNumber<int>(text->Text()).value_or(0);
}
