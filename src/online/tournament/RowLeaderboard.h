#pragma once

#include "engine/ui/Kit.h"

struct DataRowRanking;

// One player of a ranking: rank, picture, name and points. A tap opens that player's profile.
class RowLeaderboard : public engine::Component {
public:
    static constexpr float Height = 54, Gap = 6;

    static void Add(ui::Parent list, const DataRowRanking& data);

protected:
    // Gives the column that holds the name.
    ui::Piece<ui::Box> Fill(ui::Piece<ui::Button> row);
    void Initialize(const DataRowRanking& data, engine::Color color);

private:
    void OpenPopUpPlayerProfile();

    std::string idPlayer;
    engine::Ref<ui::Label> position, userName, points;
    engine::Ref<ui::Image> avatar;
    engine::Ref<ui::Box> background, linguetta; // the latter is the tab with the rank
};
