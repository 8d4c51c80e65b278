/*
 * Loads the packed language tables in turn and compares the sentence that states the star's
 * condition with the expected wording.
 */
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "story/StoryWorlds.h"

#include <gtest/gtest.h>

// In each language's table as the game packs it.
TEST(StoryTexts, TheStarSaysHowManyGamesMayBeLost)
{
    // Zero losses has a sentence of its own; from 1 upwards the number is filled in.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"lang_en", 0, "Win three games. To earn the star, do not lose a single one."},
        {"lang_en", 1, "Win three games. To earn the star, lose no more than 1."},
        {"lang_en", 2, "Win three games. To earn the star, lose no more than 2."},
        {"it", 0, "Vinci tre partite. Per la stella non devi perderne nessuna."},
        {"it", 1, "Vinci tre partite. Per la stella puoi perderne al massimo 1."},
    };
    for (const auto& [table, losses, expected] : cases) {
        const auto path =
            engine::Resources::InstalledFolder() / "resources/Lang" / (std::string(table) + ".txt");
        // Init has to precede StarCondition and replaces the previous language; value() throws if
        // the table could not be read.
        LangTranslate::Init(engine::ReadFile(path).value());
        EXPECT_EQ(story::StarCondition(losses), expected) << table << ' ' << losses;
    }
}
