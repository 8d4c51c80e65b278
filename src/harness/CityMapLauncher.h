#pragma once

#include "engine/ui/Kit.h"

// Leads to the library's own story map, to which no screen of the game leads.
class CityMapLauncher : public engine::Component {
public:
    static void Build(ui::Parent page);

private:
    void Open();
};
