#pragma once
// A loading screen's texts: "Loading...", the tap prompt and the name of the location being loaded
// (the text row its Biom names), set before the first frame tick.
#include "platform/core/Component.hpp"
#include "platform/core/DataRef.hpp"
#include "story/LabelRows.hpp"

namespace ellor {

struct Biom;

class LoadingScreenText : public platform::Component {
public:
    // All set per scene object.
    Label _locations;
    platform::DataRef<Biom> _biom;
    Label _loadings;
    Label _pressAnyKey;

    void OnFirstTick() override;
};

} // namespace ellor
