/*
 * Builds the wheel out of nested boxes and hands the parts that later change to the `Wheel`
 * component. Only the disc's node becomes `panelWheel`, and the rays are its children, so turning
 * that node carries them along, while rim, bulbs, hub and pointer are its siblings and keep their
 * place. No prize is filled in here.
 */
#include "economy/wheel/AnimBulbsWheel.h"
#include "economy/wheel/Wheel.h"
#include "shell/LangTranslate.h"

namespace {

constexpr float diameter = 400;
constexpr float pointerSize = 64;
constexpr int bulbCount = 16;
// 0.92 of the radius of 200 is 184, so a bulb of size 40 centred there reaches from 164 to 204,
// just over the disc's edge.
constexpr float bulbOrbit = 0.92f * diameter / 2;

// A box as large as the disc, turned clockwise by `share` of a whole turn.
ui::Piece<ui::Box> Spoke(ui::Parent disc, float share)
{
    const auto spoke = ui::Stack(disc);
    // Positive angles turn counter-clockwise, hence the minus: a share of 2/8 gives -90 degrees, a
    // quarter turn clockwise.
    spoke.Node().SetLocalAngles({0, 0, -360 * share});
    return spoke;
}

PrizeRayWheel& AddRay(ui::Parent disc, float share)
{
    const auto spoke = Spoke(disc, share);
    PrizeRayWheel& ray = spoke.Node().Add<PrizeRayWheel>();
    // The offset is measured inside the turned spoke, so the same 136 moves each picture outward
    // along its own ray.
    ray.imgPrize = ui::Picture(spoke, "Items/star").Size(50).Anchor(ui::anchor::Center, {0, 136});
    const auto plate =
        ui::Stack(spoke).Anchor(ui::anchor::Center, {0, 94}).MaxWidth(62).Padding(theme::gapSmall, 0);
    ray.textPrize =
        ui::Text(plate.Surface({.top = theme::black.WithAlpha(0.55f), .radius = theme::round}), theme::number)
            .FontSize(21)
            .OneLine();
    return ray;
}

void AddBulbs(ui::Parent rim)
{
    AnimBulbsWheel& lights = rim->GetNode().Add<AnimBulbsWheel>();
    for (int i = 0; i < bulbCount; ++i) {
        const auto bulb = ui::Picture(Spoke(rim, float(i) / bulbCount), "Wheel/bulb")
                              .Size(40)
                              .Anchor(ui::anchor::Center, {0, bulbOrbit});
        lights.arrayBulbs.emplace_back(bulb.Node().Add<BulbWheel>(bulb));
    }
}

} // namespace

Wheel& Wheel::Build(ui::Parent page, ui::Parent whole)
{
    const auto column = ui::Column(page, theme::gap).Name("wheel").Grow();
    Wheel& wheel = column.Node().Add<Wheel>();
    wheel.audioSource = column.Node().Add<engine::AudioSource>();

    // The stage claims 400 by 464 for a face of 400 by 400, so that fitting it to a small window
    // also leaves room for the pointer.
    const auto face =
        ui::Stack(prizes::FittedStage(column, {diameter, diameter + pointerSize})).Size(diameter);
    const auto disc = ui::Picture(face, "Wheel/disc").Name("disc");
    wheel.panelWheel = disc.Node();
    // The position in `listPrizeRay` is also the slice number: ray i sits i times 45 degrees
    // clockwise from the top. Keep this order, since the wheel is turned by counting slices.
    for (int i = 0; i < rayCount; ++i) wheel.listPrizeRay.emplace_back(AddRay(disc, float(i) / rayCount));
    AddBulbs(ui::Picture(face, "Wheel/rim"));
    ui::Picture(face, "Wheel/hub").Size(76);
    ui::Picture(face, "Wheel/pointer").Size(pointerSize).Anchor(ui::anchor::Top, {0, 22});

    wheel.btRotate = ui::TextButton(column, "btRotate", theme::primaryButton, Tr("SPIN_THE_WHEEL"))
                         .OnClick(wheel, &Wheel::StartSpin);
    wheel.btRotateReward =
        ui::TextButton(column, "btRotateReward", theme::primaryButton, Tr("SPIN_THE_WHEEL"), "Icons/video")
            .OnClick(wheel, &Wheel::PressBtSpinVideoReward);

    wheel.particleWin = prizes::Fountain(whole, {});
    wheel.popUpWin = prizes::Panel::Build(whole);
    return wheel;
}
