/*
 * Lists the shop and sells from it. Catalogue copies the configured store and completes the image
 * addresses; Purchase finds the product, then charges and grants it unit by unit.
 */
#include "server/topics/Store.h"

#include "server/topics/Tournaments.h"

namespace server::Store {
namespace {

constexpr int largestQuantity = 100;
const std::string upgradeId = "tournament_upgrade_briscola";

const Json& FindProduct(const Content& content, const std::string& id)
{
    for (const Json& product : content.store["virtual"])
        if (product["defId"] == id) return product;
    throw Refusal("There is no such product");
}

} // namespace

Json Catalogue(const Call& call)
{
    // A copy, because the prefix must not pile up in the shared content with each call.
    Json catalogue = call.content.store;
    for (Json& product : catalogue["virtual"])
        product["image"] = call.world.fileUrlPrefix + product["image"].get<std::string>();
    return Result(std::move(catalogue));
}

Json Purchase(Call& call, const Json& data)
{
    Profile& profile = call.Caller();
    const Json& product = FindProduct(call.content, TextAt(data, "defId"));
    for (int left = IntAt(data, "quantity", 1, largestQuantity); left > 0; --left) {
        // Upgrade comes before the payment, so a prize that it settles can help to pay. Each unit
        // moves one tier: from the lowest, a third is refused.
        if (product["defId"] == upgradeId) Tournaments::Upgrade(call, profile);
        if (!profile.Pay(product["buyPrice"])) throw Refusal("Not enough coins or gems", Refusal::TooPoor);
        profile.Grant(product["meta"]["rewards"]);
    }
    return {{"postProcess", "ok"}};
}

} // namespace server::Store
