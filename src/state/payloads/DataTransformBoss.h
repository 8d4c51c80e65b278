#pragma once

#include "engine/scene/Component.h"

// Marks the node at which a boss stands; it has no data and does nothing.
class DataTransformBoss : public engine::Component {};
