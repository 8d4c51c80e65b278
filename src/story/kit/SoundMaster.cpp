/*
 * Button clicks go through one shared component: a button subscribes on start and looks the
 * component up at each press, so a scene without one stays silent and start order does not matter.
 */
#include "story/kit/SoundMaster.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Kit.h"

namespace Rivak {

void SoundMaster::OnCreate()
{
    if (Instance)
        GetNode().Destroy();
    else
        Instance = this;
}

void SoundMaster::PlayClip(float delay, const std::string& clip)
{
    if (soundOn) After(delay, [this, clip] { engine::Audio::Get().Play(clip, volume, false); });
}

void ButtonClickSound::OnStart()
{
    if (const auto button = GetNode().Get<ui::Button>()) button->OnClick.Add(this, &ButtonClickSound::Click);
}

void ButtonClickSound::Click()
{
    if (const auto master = SoundMaster::Instance)
        master->PlayClip(0, clickSound.empty() ? master->buttonClick : clickSound);
}

} // namespace Rivak
