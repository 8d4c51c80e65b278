/*
 * Plays clips through SDL_mixer, opening the device at the first clip that is found and keeping
 * each loaded clip until the end. Every playing gets a channel and a serial number, which together
 * let a later stop recognise its own sound.
 */
#include "engine/audio/Audio.h"

#include "engine/resources/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int voices = 16;

bool OpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        spdlog::info("Playing without sound: {}", SDL_GetError());
        // Or the subsystem's thread would go on looking for devices every few seconds, for nothing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(voices);
    return true;
}

} // namespace

Audio::~Audio()
{
    // Chunks must be freed while the mixer is still open, so the order here matters.
    if (!open) return;
    for (const auto& [path, chunk] : clips) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a voice that names nothing if the file is missing, there is no device, the clip can't be
// loaded or all 16 channels are busy.
Audio::Voice Audio::Play(const std::string& clip, float volume, bool loop)
{
    const auto file = Resources::FindFile(clip);
    if (!file) {
        Resources::NoteMissing(clip);
        return {};
    }
    OnPlay.Raise(clip, volume);
    // The exchange allows one attempt only; a device that failed to open is not tried again with
    // each sound.
    if (std::exchange(wantsDevice, false)) open = OpenDevice();
    if (!open) return {};

    Mix_Chunk*& chunk = clips[clip];
    if (!chunk) chunk = Mix_LoadWAV(file->c_str());
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return {};
    Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return {channel, ++serialOfChannel[channel]};
}

void Audio::Stop(Voice voice)
{
    // Channels are reused. If serial 1 on channel 3 has ended and serial 2 plays there now,
    // stopping the old voice must not silence the new one.
    if (voice.channel >= 0 && serialOfChannel[voice.channel] == voice.serial) Mix_HaltChannel(voice.channel);
}

} // namespace engine
