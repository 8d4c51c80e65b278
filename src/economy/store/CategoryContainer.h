#pragma once

#include "engine/ui/Kit.h"
#include "shell/Util.h"

// A titled section of the store.
class CategoryContainer : public engine::Component {
public:
    engine::Ref<ui::Box> containerProducts;

    void Initialize(std::string title)
    {
        const auto section = ui::Piece(GetNode().Get<ui::Box>()).AsColumn(theme::gapSmall);
        const auto heading = ui::Row(section, theme::gap);
        ui::Divider(heading).Grow();
        ui::Text(heading, theme::heading, std::move(title)).TextColor(theme::brassLight).OneLine();
        ui::Divider(heading).Grow();
        containerProducts = ui::Column(section, theme::gapSmall);
    }
};

// A category's title as a row of its own, for a list without sections.
class RowProductsCategory : public engine::Component {
public:
    void Initialize(std::string_view text)
    {
        constexpr int longestTitle = 22;
        ui::Text(GetNode().Get<ui::Box>(), theme::heading, Util::CutOffString(text, longestTitle));
    }
};
