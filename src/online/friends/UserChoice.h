#pragma once

#include "engine/scene/Animator.h"
#include "engine/ui/Kit.h"

// The panel of search results, which slides over a screen's own list.
class UserChoice : public engine::Component {
public:
    engine::Ref<ui::ScrollView> contentListSearch;

    // Hidden at first. Its close button calls `close`.
    static UserChoice& Build(ui::Parent stage, std::string_view titleKey, std::function<void()> close);

    // Both say whether the panel began to move. Opening removes the earlier results.
    bool Open();
    bool Close();
    void HideUserChoice();

private:
    void RemoveAllFromSearchList();

    engine::Ref<engine::Animator> animatorChoiceUsers;
};
