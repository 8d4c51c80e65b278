#pragma once

#include "economy/widgets/BalanceBars.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/NavigationBar.h"

namespace view {

// The full-screen page of a reward game: a bar with its own back button, the balances, and the column that
// is returned.
inline Box GamePage(PopUp& popUp, Box whole, std::string_view titleKey)
{
    const Box content = detail::FillScreen(popUp, whole, titleKey);
    popUp.navigationBar->backButton->fadesWhenDisabled = true;
    BalanceBars::Build(content);
    return content;
}

} // namespace view
