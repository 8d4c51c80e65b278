/*
 * Gives the result pop-ups their own audio source, made when they attach, and a canvas match for
 * wider screens.
 */
#include "online/tournament/PopUpResultTorneo.h"

#include "shell/HandleSounds.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float tabletRatio = 0.65f, tabletMatch = 0.34f;
constexpr float widePhoneRatio = 0.6f, widePhoneMatch = 0.4f;

} // namespace

void PopUpResultTorneo::OnAttach()
{
    audioSource = GetNode().Add<engine::AudioSource>();
}

void PopUpResultTorneo::CorrectionCanvasScaler()
{
    const float ratio = ConstantsApp::RATIO_SCREEN_PORTRAIT;
    // A ratio of 0.7 takes 0.34 and one of 0.62 takes 0.4; up to 0.6 the match isn't touched.
    if (ratio > widePhoneRatio) SetCanvasMatch(ratio > tabletRatio ? tabletMatch : widePhoneMatch);
}

void PopUpResultTorneo::PlaySound(const std::string& path, float delay, float volume)
{
    HandleSounds::instance->PlaySoundFromResources(path, audioSource, delay, volume);
}
