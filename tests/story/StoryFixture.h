#pragma once

#include "screens/ScreensFixture.h"
#include "story/GameManagerBriscolaStory.h"
#include "story/map/MapController.h"
#include "support/Playing.h"

#include <fmt/format.h>

// A new player on the way into the story. Games are decided by setting their points, to keep series short.
class StoryFixture : public ScreensFixture {
protected:
    using Map = Rivak::MapController;

    void OpenChooser()
    {
        StartAtHome();
        Press({"next", "btPlay"});
        game->WaitForMenu("StoryChoiceMenu");
    }

    // `value` is JSON, and `path` leads into the player's stored profile.
    void SetAtBackend(const std::string& path, const std::string& value)
    {
        SQLite::Database((data.Path() / "backend.sqlite").string(), SQLite::OPEN_READWRITE)
            .exec(
                fmt::format("UPDATE profiles SET state = json_set(state, '$.{}', json('{}'))", path, value));
    }

    void SetHearts(int hearts)
    {
        SetAtBackend("hearts", std::to_string(hearts));
        SetAtBackend("nextHeartAt", std::to_string((LocalDriver::DefaultNow + 600) * 1000));
    }

    void Enter(const std::string& world, int turns = 0)
    {
        for (int i = 0; i < turns; ++i) game->Press("next");
        game->Press("world_" + world);
        WaitForMap();
    }

    void EnterPastTutorial(const std::string& world, int turns = 0)
    {
        Enter(world, turns);
        game->WaitForMenu("popTutorial");
        game->Press("btClose");
    }

    void WaitForMap()
    {
        game->WaitForScene("storyMode");
        game->Wait(3);
    }

    void WaitForMyTurn()
    {
        game->WaitUntil("a card to play", [&] {
            game->Wait(0.5);
            if (game->HasControl("btCloseAd")) game->Tap("btCloseAd");
            return !playing::PlayableCards(game->See()).empty();
        });
    }

    // Each letter is a game: 'W' won, 'L' lost, 'D' drawn. The last one's end panel stays open.
    void PlaySeries(std::string_view results)
    {
        game->Press("btPlay");
        game->WaitForScene("table");
        for (const char& result : results) {
            WaitForMyTurn();
            const int points = result == 'W' ? 80 : result == 'L' ? 40 : 60;
            GameManagerBriscola::instance->playersPoint = {points, 120 - points};
            GameManagerBriscola::instance->SetState(GameManagerBriscola::STATES::END_GAME);
            game->WaitForMenu("EndGameMenu");
            if (&result != &results.back()) game->Press("btContinue");
        }
    }

    // Through whatever follows a series.
    void ReturnToMap()
    {
        game->WaitUntil(
            "the map",
            [&] {
                game->Wait(0.5);
                if (game->Scene() == "storyMode") return true;
                for (const char* onward : {"btContinue", "btCloseAd", "btNo", "btCloseWheel"})
                    if (game->HasControl(onward)) return game->Tap(onward), false;
                return false;
            },
            60);
        WaitForMap();
    }
};
