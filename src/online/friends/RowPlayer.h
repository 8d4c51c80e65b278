#pragma once

#include "online/SocialPieces.h"
#include "state/records/ListRecords.h"

class PlayerTitle;

// What the three kinds of row on the friends screen share: a player, whose profile a press on the row opens.
class RowPlayer : public engine::Component {
public:
    std::string idUser;

    void OpenPopUpPlayerProfile();

protected:
    static constexpr int longestName = 22;

    engine::Ref<ui::Label> userName;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<PlayerTitle> playerTitle; // absent for a request

    // A new last row of `list`, to which `Row::Build` adds its own buttons.
    template <class Row>
    static Row& Add(ui::Parent list, bool hasTitle)
    {
        const view::PlayerRow parts = view::AddPlayerRow(list);
        Row& row = parts.button.Node().Add<Row>();
        row.Wear(parts, hasTitle);
        return row;
    }

    void Wear(const view::PlayerRow& parts, bool hasTitle);
    void ShowTitle(const Json& userTitleObject);
};
