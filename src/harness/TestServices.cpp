/*
 * Sends two backend requests from test buttons: one for the user's data, and one for a wheel spin,
 * whose prizes and result are put into the wheel's static fields before its pop-up is created.
 */
#include "harness/TestServices.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/wheel/Wheel.h"
#include "harness/HarnessButton.h"
#include "shell/UI_Manager.h"
#include "state/payloads/EconomyPayloads.h"

void TestServices::Build(ui::Parent page)
{
    auto& test = page->GetNode().Add<TestServices>();
    HarnessButton(page, "UserInfo", test, [&test] { test.SuccessUpdateName({}); });
    HarnessButton(page, "SpinWheel", test, &TestServices::SpinWheel);
}

void TestServices::SuccessUpdateName(DataMapChangeUserParam)
{
    BrainCloudServices::OnSuccessUpdateUserInfo.Remove(this, &TestServices::SuccessUpdateName);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void TestServices::SpinWheel()
{
    // Clearing first keeps repeated presses from subscribing this object twice, so that one reply
    // opens one pop-up. The handler also unsubscribes itself once it has run.
    BrainCloudServices::OnSuccesSpinWheel.RemoveAll(this);
    BrainCloudServices::OnSuccesSpinWheel.Add(this, &TestServices::SuccessSpinWheel);
    BrainCloudServices::instance->SpinWheelEvent(JsonStringServices::FormatJsonSpinWheel("false"));
}

void TestServices::SuccessSpinWheel(const std::vector<DataWheelPrize>& prizes, int indexResult)
{
    BrainCloudServices::OnSuccesSpinWheel.Remove(this, &TestServices::SuccessSpinWheel);
    Wheel::listPrize = prizes;
    Wheel::index_Result = indexResult;
    UI_Manager::OfActiveScene()->CreatePopUpWheel({}, "PopUpWheel");
}
