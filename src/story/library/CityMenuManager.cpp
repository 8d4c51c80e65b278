/*
 * Fills the rows of a city's opponents and draws random names and faces for them. InitItem passes
 * its data to the row's CityMenuItem, whose flag setters redo the sizes at once, and gives an
 * unbeaten opponent's button its click handler. That handler leaves the chosen opponent in the
 * player's state before it loads the scene of the match.
 */
#include "story/library/CityMenuManager.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "shell/library/SceneHelper.h"
#include "state/model/Player.h"
#include "state/model/Resource.h"

#include <fmt/format.h>

#include <array>

namespace Tessavo::UI::Manager::Story {
namespace {

constexpr float rowHeight = 100, bossRowHeight = 150, pictureInset = 20;
constexpr int lastAvatar = 17;

constexpr std::array names{
    "Alberto",    " Alessio", " Alessandro", " Angelo",   " Anselmo",   " Antonio Bruno", " Bernardo",
    " Carlo",     " Claudio", " Cristiano",  " Damiano",  " Dario",     " Domenico",      " Enrico",
    " Enzo",      " Eugenio", " Ezio",       " Fabrizio", " Federico",  " Filippo",       " Flavio",
    " Francesco", " Franco",  " Gaetano",    " Gennaro",  " Giorgio",   " Giuliano",      " Gregorio",
    " Lorenzo",   " Marco",   " Mario",      " Martino",  " Massimo",   " Matteo",        " Maurizio",
    " Mauro",     " Nevio",   " Norberto",   " Orlando",  " Ottaviano", " Paolo",         " Pietro",
    " Riccardo",  " Roberto", " Silvio",     " Stefano",  " Tommaso",   " Umberto",       " Valentino",
    " Vincenzo",  " Vittorio"};

} // namespace

void CityMenuItem::setDefeated(bool value)
{
    defeated = value;
    UpdateUi();
}

void CityMenuItem::setIsBoss(bool value)
{
    isBoss = value;
    UpdateUi();
}

void CityMenuItem::UpdateUi()
{
    // Picture and check mark take the row's height less the inset: 150 gives a boss 130, and 100
    // gives the others 80.
    const float height = isBoss ? bossRowHeight : rowHeight;
    ui::Piece(panel).Height(height);
    ui::Piece(avatarContainer).Size(height - pictureInset);
    ui::Piece(defeatedIcon).Size(height - pictureInset)->SetActive(defeated);
}

void CityMenuManager::InitItem(engine::Node& row, const std::string& name, const engine::Sprite& avatar,
                               bool isDefeated, bool isBoss)
{
    CityMenuItem& item = *row.Get<CityMenuItem>();
    item.setIsBoss(isBoss);
    item.SetName(name);
    item.SetAvatar(avatar);
    item.setDefeated(isDefeated);
    // A beaten opponent's row gets no handler here, so its press starts no match.
    if (isDefeated) return;
    // Copies the name, avatar and flag, since the caller's references may be gone by the time of
    // the click. The flag becomes the level: 1 for the boss, 0 for the others.
    row.Get<ui::Button>()->OnClick.Add(this, [=] {
        Game::Player::Instance.CurrentOpponent =
            Game::Opponent{.Name = name, .Avatar = avatar, .isAI = true, .AILevel = isBoss};
        Helper::SceneHelper::Instance().LoadScene(Helper::SceneHelper::SCOPA_STORY);
    });
}

std::string CityMenuManager::GetRandomName()
{
    return names[engine::Random::Below(0, int(names.size()))];
}

engine::Sprite CityMenuManager::GetRandomImage()
{
    // The number is padded to two digits, so 'm' and 7 make "m_07".
    const char sex = engine::Random::Inclusive(0, 1) ? 'm' : 'f';
    return Game::Utils::Resource::GetBasicAvatar(
        fmt::format("{}_{:02}", sex, engine::Random::Inclusive(1, lastAvatar)));
}

} // namespace Tessavo::UI::Manager::Story
