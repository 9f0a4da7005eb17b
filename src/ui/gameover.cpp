/*
 * Swaps the level's sounds for the game-over tune at the moment this component is enabled.
 */
#include "ui/gameover.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(gameover, type) {
    type.Field("mainsound", &gameover::mainsound)
        .Field("gameov", &gameover::gameov)
        .Field("BossMusic", &gameover::BossMusic);
}

void gameover::OnEnabled() {
    gameov->Play();
    mainsound->Stop();
    BossMusic->Stop();
}

} // namespace ellor
