/*
 * Moves the coin's node along with the simulated fall and hands the first slot to the controller.
 */
#include "economy/coindrop/CoinObject.h"

#include "economy/coindrop/GameController.h"
#include "engine/time/Time.h"

namespace DropGame {

void CoinObject::Release()
{
    // The fall starts wherever the slide has brought the coin.
    fall.emplace(GetNode().Offset());
}

void CoinObject::FixedUpdate()
{
    if (!fall) return;
    engine::Time::KeepAwake();
    fall->Step(engine::Time::FixedDelta);
    GetNode().SetOffset(fall->World().Position());
    GetNode().SetLocalAngles({0, 0, fall->World().Angle()});
    // The fall keeps its slot on later steps, so the flag limits the report to one.
    if (fall->Slot() && !collisitonDetected) SetRewardIndex(*fall->Slot());
}

void CoinObject::SetRewardIndex(int index)
{
    collisitonDetected = true;
    const auto controller = GetNode().GetInParents<GameController>();
    controller->CollectedRewardIndex = index;
    controller->RewardResults();
}

} // namespace DropGame
