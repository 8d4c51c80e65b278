#pragma once

#include "engine/scene/Component.h"

// Steps the marker of the live story map one city forward, to try a map's road by hand.
class TestMap : public engine::Component {
public:
    void NextStep();

private:
    void Callback();
};
