/*
 * Starts and stops clips on audio sources given by the caller. A preloaded effect is turned into
 * its path and then takes the same way as any other clip, so the sounds option, the checks for a
 * source and a file, and the master volume apply to both.
 */
#include "shell/HandleSounds.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Persistent.h"
#include "state/Globals.h"

#include <spdlog/spdlog.h>

void HandleSounds::Build(engine::Node& root)
{
    HandleSounds& sounds = root.Add<HandleSounds>();
    sounds.audioSource = root.Add<engine::AudioSource>();
    // The order must follow `AUDIOEFFECTS`, whose values index this list: `SCOPAFATTA` is 3 and so
    // plays "Audio/scopaFatta". A new effect needs its entry at the same position.
    sounds.SoundEffectsPreload = {"Audio/throwCard",     "Audio/lose",        "Audio/win",
                                  "Audio/scopaFatta",    "Audio/scopaSubita", "Audio/flip",
                                  "Audio/nextLevelStory"};
}

void HandleSounds::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void HandleSounds::PlaySoundPreload(AUDIOEFFECTS sfx, const Source& source, float delay, float volume)
{
    // `NONE` is -1 and would become a huge index, at which `at` throws.
    if (sfx != AUDIOEFFECTS::NONE)
        PlaySoundFromResources(SoundEffectsPreload.at(std::size_t(sfx)), source, delay, volume);
}

void HandleSounds::PlaySoundFromResources(const std::string& path, const Source& source, float delay,
                                          float volume)
{
    if (!Globals::SOUNDS_ON) return;
    if (!source) return spdlog::warn("AUDIO SOURCE NULL");
    if (!engine::Resources::FindFile(path)) {
        engine::Resources::NoteMissing(path);
        return spdlog::warn("ERROR LOADING AUDIO CLIP");
    }

    // The source keeps one clip and one volume, so a new sound on it replaces both. A master of 1
    // and a volume of 0.7 give 0.7.
    source->volume = VOLUME_MASTER * volume;
    source->clip = path;
    if (delay != 0)
        source->PlayDelayed(delay);
    else
        source->Play();
}

void HandleSounds::Stop(const Source& source)
{
    if (source) source->Stop();
}
