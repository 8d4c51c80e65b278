#pragma once

#include "engine/scene/Component.h"

// Pushes everything that its node and the descendants draw in the world further back, once, as it starts.
class SortingLayerObjectsChild : public engine::Component {
public:
    int offset = 0;

private:
    void OnStart() override;
};
