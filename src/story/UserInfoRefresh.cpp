/*
 * Turns the two global user data events into one outcome for one node. Run keeps the outcomes,
 * listens and sends the request; either event then leads to End, which stops listening to both.
 */
#include "story/UserInfoRefresh.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

#include <utility>

void UserInfoRefresh::Run(engine::Node& owner, Outcome onSuccess, Outcome onFail)
{
    const auto existing = owner.Get<UserInfoRefresh>();
    UserInfoRefresh& refresh = existing ? *existing : owner.Add<UserInfoRefresh>();
    // A second call returns before the assignments, so the outcomes of the first one stay in
    // force.
    if (std::exchange(refresh.waiting, true)) return;
    refresh.onSuccess = std::move(onSuccess);
    refresh.onFail = std::move(onFail);

    Util::Get_UI_Manager()->OpenWaitOverlay();
    BrainCloudServices::OnSuccessUserInfo.Add(&refresh, &UserInfoRefresh::Succeeded);
    BrainCloudServices::OnFailUserInfo.Add(&refresh, &UserInfoRefresh::Failed);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void UserInfoRefresh::End(Outcome outcome)
{
    waiting = false;
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
    UI_Manager::OfActiveScene()->ClosePopUpLoading();
    // The outcome is a copy and waiting is already false, so it may call Run again.
    outcome();
}
