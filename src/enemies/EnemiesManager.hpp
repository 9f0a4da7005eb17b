#pragma once
// A level's register of its melee enemies and its hero, filled in the scene data (by the level
// tools, as the editor's reset once did: the object tagged "Player" and every Enemy in the scene).
// It has no effect in play.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <string_view>
#include <vector>

namespace ellor {

class Enemy;

class EnemiesManager final : public platform::Component {
public:
    static constexpr std::string_view TagPlayer = "Player";

    platform::Ref<platform::SceneObject> _player;
    std::vector<platform::Ref<Enemy>> _enemies;
};

} // namespace ellor
