#pragma once
// The main menu's coin label. It shows the stored balance from before its first frame, and then
// every balance announced after a change (the shop's purchases), so it follows the coins spent.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Text;
}

namespace ellor {

class CoinMenu : public platform::Component {
public:
    int score = 0;                           // the balance shown; not set per scene object
    platform::Ref<platform::Text> textScore; // set per scene object

private:
    void OnFirstTick() override;
    void Show(int balance);
};

} // namespace ellor
