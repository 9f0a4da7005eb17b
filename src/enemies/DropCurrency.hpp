#pragma once
// One row of a loot table: the pickup it spawns and its weight in the roll.
#include "platform/core/Template.hpp"

#include <string>

namespace ellor {

struct DropCurrency {
    std::string name; // the level designer's label; the roll ignores it
    platform::TemplateRef item;
    int dropRarity = 0; // weight: larger is more likely
};

} // namespace ellor
