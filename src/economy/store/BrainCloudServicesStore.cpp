/*
 * Sends the store's purchase and catalogue requests to the backend and turns their outcomes into
 * static events. Both requests check first that the backend is available, and otherwise raise the
 * failure inside the call itself. Listeners must therefore be in place before a request is made.
 */
#include "economy/store/BrainCloudServicesStore.h"

#include "backend/BCConfig.h"
#include "backend/Reply.h"
#include "economy/store/StoreCatalog.h"
#include "engine/scene/Persistent.h"
#include "platform/backend/BackendClient.h"

void BrainCloudServicesStore::OnCreate()
{
    if (engine::BecomeKeptInstance(instance, *this)) Initialize();
}

void BrainCloudServicesStore::BuyVirtualProductEvent(Text idProduct, int quantity)
{
    const auto fail = [idProduct](const platform::CallError& error) {
        // Lack of funds is told by the error's reason, other failures by its status.
        // `StoreShelf::FailBuy` compares this number to choose its message.
        const int status = error.reason == ErrorCodes::INSUFFICIENT_FUND ? error.reason : error.status;
        OnFailBuyVirtualProduct.Raise(status, error.message, idProduct);
    };
    if (!BCConfig::Available()) return fail({ErrorCodes::NOT_FOUND, 0, ErrorCodes::NotAvailableText});

    const auto read = [idProduct](const Reply& reply) {
        const JsonView data = Reply::Need(reply.Data(), ErrorCodes::FormatText);
        // Success needs the text "ok" here; any other text throws before the event is raised.
        if (Reply::Need(data["postProcess"], "POST PROCESS NOT PRESENT").TextOr() != "ok")
            throw Reply::Refusal{.message = "POST PROCESS != ok"};
        OnSuccessBuyVirtualProduct.Raise(idProduct);
    };
    Client().PurchaseItem(idProduct, quantity, Reply::ReadWith(read, fail), fail);
}

void BrainCloudServicesStore::ProductsEvent(Text scriptData)
{
    if (!BCConfig::Available())
        return OnFailLoadProducts.Raise(ErrorCodes::NOT_FOUND, ErrorCodes::NotAvailableText);

    const auto read = [](const Reply& reply) {
        OnSuccessLoadProducts.Raise({}, StoreCatalog::ReadProducts(reply.Result()["virtual"]));
    };
    RunScript(scriptData, Reply::ReadWith(read, Raising(OnFailLoadProducts)), Raising(OnFailLoadProducts));
}
