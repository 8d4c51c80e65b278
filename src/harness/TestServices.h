#pragma once

#include "engine/ui/Kit.h"

struct DataMapChangeUserParam;
struct DataWheelPrize;

// Refreshes the player and opens the prize wheel by hand.
class TestServices : public engine::Component {
public:
    static void Build(ui::Parent page);

    void SuccessUpdateName(DataMapChangeUserParam changed);
    void SuccessSpinWheel(const std::vector<DataWheelPrize>& prizes, int indexResult);

private:
    void SpinWheel();
};
