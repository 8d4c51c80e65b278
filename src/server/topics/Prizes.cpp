/*
 * Picks and pays the prizes for rewarded videos. A spin draws a random index into the configured
 * wheel; SpinForFree grants that prize at once, while SpinWheel keeps it in the caller's profile
 * until ClaimWheel names the same amounts. DoubleWin pays what Scores left in the profile after a
 * win.
 */
#include "server/topics/Prizes.h"

#include <utility>

namespace server::Prizes {
namespace {

struct Spin {
    explicit Spin(Call& call) : prizes(call.content.rules["wheel"]), index(call.RandomBelow(prizes.size())) {}

    const Json& Prize() const { return prizes[index]; }
    Json Describe() const { return {{"wheelRewards", prizes}, {"wheelIndex", index}}; }

    // Members are initialised in declared order, so prizes must stay above index, whose range it
    // gives.
    const Json& prizes;
    int index;
};

} // namespace

Json SpinForFree(Call& call, Profile& profile)
{
    const Spin spin(call);
    profile.Grant(spin.Prize());
    return spin.Describe();
}

Json SpinWheel(Call& call, const Json&)
{
    const Spin spin(call);
    call.Caller().wheelPrize = spin.Prize().get<Profile::Amounts>();
    return Result(spin.Describe());
}

Json ClaimWheel(Call& call, const Json& arguments)
{
    Profile& profile = call.Caller();
    // Taking the prize empties the field, so a second claim finds nothing to pay.
    const Json prize = std::exchange(profile.wheelPrize, {});
    if (prize.empty() || arguments.value("rewards", Json()) != prize)
        throw Refusal("That prize is not on offer");
    profile.Grant(prize);
    return Result(prize);
}

Json ClaimCoinDrop(Call& call, const Json& arguments)
{
    const std::string currency = NameKey(TextAt(arguments, "currency")), amount = TextAt(arguments, "amount");
    for (const Json& slot : call.content.configs["CoinDropConfig"]) {
        // The amount is compared as JSON text: a slot with 50 matches "50" but not "050".
        if (!slot.contains(currency) || slot[currency].dump() != amount) continue;
        call.Caller().Grant(slot);
        return Result(slot);
    }
    throw Refusal("That prize is not on offer");
}

Json DoubleWin(Call& call, const Json&)
{
    Profile& profile = call.Caller();
    const Json prize = std::exchange(profile.winToDouble, {});
    if (prize.empty()) throw Refusal("There is no win to double");
    profile.Grant(prize);
    return Result(prize);
}

} // namespace server::Prizes
