#pragma once

class UI_Manager;

// Gives a manager the screens that every game scene has, and the templates of the pop-ups.
void AddCommonScreens(UI_Manager& manager);
