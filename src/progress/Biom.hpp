#pragma once
// Names a location for the loading screen: the row of the language table that holds the
// location's display name. One data object per location.
namespace ellor {

struct Biom {
    int LocalizationId = 0; // set per asset
};

} // namespace ellor
