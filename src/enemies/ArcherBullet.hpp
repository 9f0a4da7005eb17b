#pragma once
// The archer's arrow: each arrow drops along its own arc (a gravity scale drawn when it is made:
// up to 2 from a tower, up to 0.4 from the ground) and its picture turns along its flight. It
// wounds the hero, and King Ella too, and ends at its first trigger contact of any kind.
#include "enemies/EnemyWoundingShot.hpp"

namespace ellor {

class ArcherBullet final : public EnemyWoundingShot {
public:
    float angle = 0; // last flight angle, degrees
    bool _archerOnTower = true;

    void OnCreated() override;
    void OnFrameTick() override;

protected:
    void HitOthers(platform::SceneObject& touched) override;
};

} // namespace ellor
