/*
 * Loads a boss picture by world and name and makes it blink by fading a second picture with closed
 * eyes in and out. The full figure and the framed thumbnail share one loader, which replaces the
 * former figure.
 */
#include "story/level/SettingTransformBoss.h"

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float faceShare = 0.86f; // of its frame
constexpr float blinkTime = 0.12f, blinkPeriod = 3.1f;

} // namespace

void SettingTransformBoss::LoadingBoss(const std::string& idWorld, const std::string& namePrefab)
{
    const engine::Vec3 position = idWorld == ConstantsApp::ID_STORY_HALLOWEEN ? posBoss_hlw : posBoss_it;
    Load(idWorld, "/Characters/Prefab/" + namePrefab, position, false);
}

void SettingTransformBoss::LoadingThumbBoss(const std::string& idWorld, const std::string& namePrefab,
                                            int order)
{
    // The result is empty when the picture was not found, and then there is nothing to order.
    if (const auto thumb = Load(idWorld, "/Thumbs/Prefab/thumb" + namePrefab, posBoss_it, true))
        thumb.Node().SetSiblingIndex(order);
}

ui::Piece<ui::Box> SettingTransformBoss::Load(const std::string& idWorld, const std::string& path,
                                              engine::Vec3 position, bool framed)
{
    // Destroyed before the lookup, so a missing picture leaves no boss rather than the wrong one.
    if (figure) figure->GetNode().Destroy();
    const std::string resource = "Boss/" + idWorld + path;
    const engine::Sprite sprite = engine::Resources::FindSprite(resource);
    if (!sprite) return {};

    figure = ui::Stack(GetNode().Get<ui::Box>()).Name("boss");
    figure->GetNode().SetOffset(position);
    figure->GetNode().SetLocalScale(scaleBoss_it);
    const auto picture = ui::Picture(figure);
    picture->sprite = sprite;
    // A child of the picture, so the eyelids shrink with the face when it is framed, while the
    // frame keeps full size.
    const auto closedEyes = ui::Picture(picture).Alpha(0);
    closedEyes->sprite = engine::Resources::FindSprite(resource + "_blink");
    eyelids = closedEyes;
    if (framed) {
        picture.Cover().Rounded(theme::round).Node().SetLocalScale(faceShare);
        ui::Picture(figure, "Frames/gold");
    }
    return figure;
}

engine::Routine SettingTransformBoss::Blink()
{
    for (bool closed = false;; closed = !closed) {
        // The eyes are open first, for 3.1 seconds, then closed for 0.12. The check lets the loop
        // run while no boss is loaded.
        if (eyelids) eyelids->alpha = closed ? 1 : 0;
        co_await engine::Wait(closed ? blinkTime : blinkPeriod);
    }
}
