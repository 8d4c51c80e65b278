/*
 * Gives the screen tests a game of their own in a temporary folder, with ways to press its
 * controls, list its open menus and query the backend's database. A test first calls
 * StartOnDeckChoice or StartAtHome, because Press and OpenMenus need a running game. TearDown then
 * fails the test if the game has recorded faults.
 */
#pragma once

#include "driver/DriverProcess.h"
#include "driver/LocalDriver.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

// Waits for the first screen of a run, and closes whatever the start has put over it.
inline void WaitForFirstScreen(Driver& game, const std::string& control)
{
    game.WaitUntil(control, [&] {
        game.Wait(0.5);
        // Looked for before anything is dismissed, so that a btClose belonging to the awaited
        // screen is not tapped.
        if (game.HasControl(control)) return true;
        for (const char* dismiss : {"btConsentNo", "btCollect", "btClose"})
            if (game.HasControl(dismiss)) game.Tap(dismiss);
        return false;
    });
}

inline void PressAll(Driver& game, std::initializer_list<const char*> controls)
{
    for (const char* control : controls) game.Press(control);
}

// A new player, from scene "main" on, against the embedded backend.
class ScreensFixture : public testing::Test {
protected:
    void TearDown() override
    {
        // A test that has not started a game has no faults to ask for.
        if (!game) return;
        EXPECT_THAT(game->Faults(), testing::IsEmpty());
    }

    // The folder and the scene are set here whatever the caller passes, and the other options are
    // kept.
    void StartOnDeckChoice(Options options = {})
    {
        options.dataDir = data.Path();
        options.scene = "main";
        game.emplace(options);
        WaitForFirstScreen(*game, "btContinue");
    }

    void StartAtHome(Options options = {})
    {
        StartOnDeckChoice(std::move(options));
        Press({"btContinue", "btPlay"});
    }

    void Press(std::initializer_list<const char*> controls) { PressAll(*game, controls); }

    // The first column of every row.
    std::vector<std::string> AtBackend(const std::string& query) const
    {
        // Opened read-only for this one query and closed on return.
        const SQLite::Database database((data.Path() / "backend.sqlite").string());
        std::vector<std::string> values;
        for (SQLite::Statement rows(database, query); rows.executeStep();)
            values.push_back(rows.getColumn(0));
        return values;
    }

    std::vector<std::string> OpenMenus() { return game->See()["menus"]; }
    static UI_Manager& Manager() { return *Util::Get_UI_Manager(); }

    // Members are destroyed from the bottom up, so the folder outlives the game that uses it.
    TemporaryFolder data;
    std::optional<LocalDriver> game;
    engine::Object listener;
};
