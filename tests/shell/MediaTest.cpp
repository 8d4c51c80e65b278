/*
 * Tests sounds through the audio's OnPlay event and picture loading through files of the installed
 * folder, so neither needs a loudspeaker or a network. In both, the requests come first and their
 * results are read after game.Wait has let time pass.
 */
#include "driver/LocalDriver.h"
#include "shell/HandleSounds.h"
#include "shell/LoaderTextureFromUrl.h"
#include "state/Globals.h"

#include <gmock/gmock.h>

using engine::Scenes;

TEST(Sounds, PlayAfterTheirDelayAndOnlyWhileSwitchedOn)
{
    LocalDriver game;
    const TemporaryFolder packaged;
    // The content does not matter, since the test looks only at the volume that OnPlay reports.
    engine::ReplaceFile(packaged.Path() / "clip.ogg", "silence");
    const engine::Resources resources(packaged.Path());
    HandleSounds& sounds = *Scenes::Instantiate(&HandleSounds::Build).Get<HandleSounds>();
    std::vector<float> volumes;
    engine::Audio::Get().OnPlay.Add(&sounds,
                                    [&](const std::string&, float volume) { volumes.push_back(volume); });

    sounds.PlaySoundFromResources("clip", sounds.audioSource, 0.2f, 0.1f); // cut off by the next
    // With a delay of 0.5 nothing may have played after 0.4 seconds, and the volume 0.7 must be
    // there after 0.6.
    sounds.PlaySoundFromResources("clip", sounds.audioSource, 0.5f, 0.7f);
    // The next three calls must add nothing: a clip that does not exist, no source, and sounds
    // switched off. The clip already waiting still plays, although the switch goes off before its
    // time comes.
    sounds.PlaySoundFromResources("absent", sounds.audioSource);
    sounds.PlaySoundFromResources("clip", nullptr);
    Globals::SOUNDS_ON = false;
    sounds.PlaySoundFromResources("clip", sounds.audioSource);
    game.Wait(0.4);
    EXPECT_THAT(volumes, testing::IsEmpty());
    game.Wait(0.2);
    EXPECT_THAT(volumes, testing::ElementsAre(0.7f));
}

TEST(PictureDownload, FillsOnlyALiveImageAndOnlyWithAPicture)
{
    LocalDriver game;
    engine::Web::ServeFilesFrom(engine::Resources::InstalledFolder());
    const auto url = [](const char* path) { return "file://" + engine::Resources::FindFile(path)->string(); };
    const auto addImage = []() -> ui::Image& { return Scenes::Root().AddChild("image").Add<ui::Image>(); };
    auto& loader = Scenes::Root().AddChild("loader").Add<LoaderTextureFromUrl>();
    int failures = 0;
    LoaderTextureFromUrl::OnFailLoadTexture.Add(&loader, [&] { ++failures; });

    ui::Image &good = addImage(), &bad = addImage(), &gone = addImage();
    loader.LoadTexture(url("Items/coin"), good);
    // A language file can be found but is not a picture, so this is the one failure counted.
    loader.LoadTexture(url("Lang/it"), bad);
    loader.LoadTexture(url("Items/coin"), gone);
    // Destroyed while its picture is still to come. The loader has to notice that without an
    // error, and it does not count as a failure.
    gone.GetNode().Destroy();
    game.Wait(0.2);

    EXPECT_TRUE(good.sprite);
    EXPECT_FALSE(bad.sprite);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(game.See()["errors"], testing::IsEmpty());
}
