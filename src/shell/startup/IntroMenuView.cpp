/*
 * Builds the presentation screen in code: a page with the logo, a tip and the loading bar, plus
 * the components that drive them. Build adds IntroMenu and BarLoading to the root, and the helpers
 * fill in their references, so nothing may use those references before the helpers have run.
 */
#include "shell/startup/IntroMenu.h"
#include "shell/util/Tags.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/BarLoading.h"
#include "shell/widgets/TipsIntro.h"

namespace {

// Eight seconds: the bar outlasts the intro, and a new player's first login, until the boost ends it.
constexpr float barSpeed = 0.125f;
constexpr float logoTime = 0.9f;
constexpr float logoStartScale = 0.6f;

void AddLogo(IntroMenu& menu, ui::Parent page)
{
    menu.rectLogo = ui::Stack(page).Grow().Shrink(160);
    // Starts invisible; the clip defined below raises the alpha.
    const auto logo = ui::Picture(menu.rectLogo, view::logo).Alpha(0);
    menu.animatorLogo = logo.Node().Add<engine::Animator>();
    menu.animatorLogo->Define("logo",
                              {{.duration = logoTime, .ease = engine::Ease::OutBack}, [logo](float t) {
                                   // OutBack runs past 1 before it settles, so the alpha is capped
                                   // while the scale may overshoot: at t = 1.1 the scale is 0.6 +
                                   // 0.4 * 1.1 = 1.04.
                                   logo->alpha = std::min(t, 1.f);
                                   logo.Node().SetLocalScale(std::lerp(logoStartScale, 1.f, t));
                               }});
}

void AddTip(ui::Parent page)
{
    const auto box = ui::Column(page, theme::gapSmall).MinHeight(150).Padding(theme::gap, 0);
    ui::Text(box, theme::overline, Tr("TIP_TITLE")).Centered().OneLine();
    view::Ornament(box).Margin(2 * theme::gapLarge, 0);
    box.Node().Add<TipsIntro>().textTips = ui::Text(box).FontSize(18).Centered();
}

void AddBar(BarLoading& bar, ui::Parent page)
{
    const auto box = ui::Column(page, theme::gapSmall)
                         .Padding({2 * theme::gapLarge, 0, 2 * theme::gapLarge, theme::gapLarge});
    bar.SPEED_ANIM_NORMAL = barSpeed;
    bar.sliderLoading = ui::ProgressBar(box);
    bar.textPerc = ui::Text(box, theme::number, "0%").TextColor(theme::brassLight).Centered().OneLine();
}

} // namespace

void IntroMenu::Build(engine::Node& root)
{
    root.tag = Tags::ScreenPresentation;
    const auto page = view::Page(ui::MakeCanvas(root, layer::Presentation));
    AddLogo(root.Add<IntroMenu>(), page);
    AddTip(page);
    AddBar(root.Add<BarLoading>(), page);
}
