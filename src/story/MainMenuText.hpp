#pragma once
// The main menu's fixed texts: before its first frame tick every label gets its row of the
// current language's texts (the labels of a list all get the list's row).
#include "platform/core/Component.hpp"
#include "story/LabelRows.hpp"

namespace ellor {

class MainMenuText : public platform::Component {
public:
    // All set per scene object.
    Label _start;
    Label _options;
    Label _exit;
    Label _music;
    Label _sound;
    Label _language;
    Label _reset;
    Label _options1;
    Label _yes;
    Label _no;
    Label _areYouSure;
    Label _language1;
    Label _english;
    Label _russian;
    Label _damage;
    Label _cooldown;
    Label _price;
    Label _myCoins;
    Label _buy;
    Label _equip;
    Label _locations;
    Label _soon;
    Label _soon1;
    Label _tankvilas;

    Labels _loadings;
    Labels _pressAnyKey;
    Labels _allBack;
    Labels _crystalCave;
    Labels _labyrinth;
    Labels _tregan;
    Labels _litirite;

    void OnFirstTick() override;
};

} // namespace ellor
