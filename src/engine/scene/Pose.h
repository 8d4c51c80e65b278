#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Position, rotation and scale. x runs to the right, y up and z away from the viewer.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 Unapply(Vec3 point) const { return Unscale(glm::conjugate(rotation) * (point - position)); }

    // `size` divided by the scale; an axis scaled to nothing is left alone.
    Vec3 Unscale(Vec3 size) const
    {
        for (int axis = 0; axis < 3; ++axis)
            if (scale[axis] != 0) size[axis] /= scale[axis];
        return size;
    }

    // The pose of a child that has `local` under this one.
    Pose operator*(const Pose& local) const
    {
        return {Apply(local.position), rotation * local.rotation, scale * local.scale};
    }
};

} // namespace engine
