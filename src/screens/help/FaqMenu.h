#pragma once

#include "shell/menu/Menu.h"
#include "state/payloads/RowPayloads.h"

class ButtonBarFaq;
class JsonView;

namespace ui {
class ScrollView;
}

// Questions and answers by category, with one answer open at a time. They are read again at each opening.
class FaqMenu : public Menu {
public:
    engine::Ref<ui::Box> contentBar, contentFaq;
    engine::Ref<ui::ScrollView> goScrollView;
    std::vector<engine::Ref<ButtonBarFaq>> listButtonBarFaq;
    std::map<std::string, std::vector<DataFaqRow>> dictList; // by category

    static void Build(engine::Node& root);

    void PopulateFaqScroll(const std::string& category);
    void DeleteFaqScroll();
    void PressButtonBar(const std::string& category);
    void PressFaqButton(const std::map<std::string, int>& dictId, const std::string& category);

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddQuestion(const JsonView& entry);
};
