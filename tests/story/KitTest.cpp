/*
 * Checks the geometry, easing and tween helpers behind the map. The first three tests compare
 * plain calculations with values that can be worked out by hand. The last needs a running game,
 * because tweens advance with its time and share one pool.
 */
#include "driver/LocalDriver.h"
#include "engine/scene/Scenes.h"
#include "story/curve/MCurve.h"
#include "story/kit/ProcCurve.h"
#include "story/kit/TweenSeq.h"
#include "story/kit/TweenValue.h"

#include <gmock/gmock.h>

using namespace Rivak;
using engine::Vec2;
using engine::Vec3;

TEST(MapKit, ACurvePassesThroughItsHandlesAndWraps)
{
    const CRCurve curve({{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
    // The handles lie 5 and then 6 apart, so the length is 11. The first and last distances appear
    // twice, which makes five entries for three handles.
    EXPECT_THAT(curve.distances, testing::ElementsAre(0, 0, 5, 11, 11));
    EXPECT_EQ(curve.GetPosition(0), Vec3(0));
    EXPECT_EQ(curve.GetPosition(5), Vec3(3, 4, 0));
    EXPECT_EQ(curve.GetPosition(11), Vec3(3, 10, 0));
    // A distance outside the curve wraps around its length: -1 becomes 11 - 1 = 10.
    EXPECT_EQ(curve.GetPosition(-1), curve.GetPosition(10));
    // Three positions are spread evenly over the length of 11, at 0, 5.5 and 11.
    EXPECT_EQ(curve.GetPositions(3)[1], curve.GetPosition(5.5f));
    // Coinciding handles give a curve of length zero, where wrapping must not divide by that
    // length.
    EXPECT_EQ(CRCurve({Vec3(2), Vec3(2)}).GetPosition(1), Vec3(2));
}

TEST(MapKit, EasingCurves)
{
    using enum EaseAnim;
    // Cubic at 0.25 is 4 * 0.25^3 = 0.0625. Expo at 0.5 is 2^-5 = 0.03125, but exactly 0 at 0,
    // where the formula alone would give 2^-10. A number without a curve returns x unchanged.
    const std::tuple<EaseAnim, float, float> cases[]{{EaseInOutCubic, 0.25f, 0.0625f},
                                                     {EaseInOutCubic, 0.75f, 0.9375f},
                                                     {EaseInExpo, 0, 0},
                                                     {EaseInExpo, 0.5f, 0.03125f},
                                                     {EaseOutQuad, 0.5f, 0.75f},
                                                     {EaseOutBounce, 0.5f, 0.765625f},
                                                     {EaseOutBack, 0.5f, 1.0876975f},
                                                     {EaseInOutBack, 0.25f, -0.099682f},
                                                     {EaseAnim(31), 0.3f, 0.3f}};
    for (const auto& [ease, x, expected] : cases)
        EXPECT_NEAR(Ease(ease, x, 1, 1), expected, 1e-5) << int(ease);
}

TEST(MapKit, RoundingAndShapes)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(MathKit::Lerp(0, 5, 0.5f), 2);
    EXPECT_EQ(MathKit::Lerp(0, 7, 0.5f), 4);
    EXPECT_FLOAT_EQ(MathKit::GetFullAngleOX({0, -1}), 270);
    EXPECT_THAT(ProcCurve::ArcCurve2D({0, 0}, {4, 0}, 1, 3),
                testing::ElementsAre(Vec2(0), Vec2(2, -3), Vec2(4, 0)));
    // A radius of 3 and a distance of 5 make a right triangle, so the tangent is 4 long.
    const Vec3 outer(5, 0, 0), touch = ProcCurve::GetTangenteToCircleFromOuterPoint(Vec3(0), 3, outer)[0];
    EXPECT_NEAR(glm::distance(touch, outer), 4, 1e-4);
}

TEST(MapKit, TweensStartedByCallbacksRunAndThePoolShrinks)
{
    LocalDriver game;
    const SimpleTween::Target target = engine::Scenes::Root().AddChild("target");
    int ended = 0;
    // The step reports done from a tween's own callback, so the second burst starts tweens while
    // the pool is being worked through.
    const TweenStep burst = [&](const Action& done) {
        for (int i = 0; i < 60; ++i)
            SimpleTween::Value(target, 0, 1, 0).AddCompleteCallBack([&] { ++ended; });
        SimpleTween::Value(target, 0, 1, 0.1f).AddCompleteCallBack(done);
    };
    TweenSeq sequence;
    sequence.Add(burst);
    sequence.Add(burst);
    sequence.Start();
    TweenIntValue counter(target, 0, 0, 0.5f, true, {});
    counter.Tween(900, 10);
    game.Wait(1);
    EXPECT_TRUE(sequence.IsComplete);
    EXPECT_EQ(ended, 120);
    EXPECT_EQ(counter.value, 900);
    // A burst needs 61 tweens at once, more than the 50 that the pool keeps afterwards.
    EXPECT_EQ(SimpleTween::Instance->tweenObjects.size(), 50u);
}
