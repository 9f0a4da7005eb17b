#pragma once
// A button that opens a web page in the system browser. Only http and https addresses are opened.
#include "platform/core/Component.hpp"

#include <string>

namespace ellor {

class UrlLink : public platform::Component {
public:
    std::string Url; // set per scene object

    void OpenLink();
};

} // namespace ellor
