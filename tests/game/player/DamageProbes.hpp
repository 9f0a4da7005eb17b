#pragma once
// Damage targets that exist only in the tests, standing in for the enemies, bosses and chests the
// damage table names: each hit is written to the run's hit log as "<Type>:<damage>@<object>".
#include "platform/core/Component.hpp"

#include <string>
#include <vector>

namespace ellor::testing {

struct HitLog {
    std::vector<std::string> lines;
};

class DamageProbe : public platform::Component {
public:
    void TakeDamage(int damage);
};

class TestGrunt final : public DamageProbe {};
class TestBoss final : public DamageProbe {};
class TestChest final : public DamageProbe {};
// Listed in a table but has no damage entry.
class TestStatue final : public platform::Component {};

std::vector<std::string>& Hits(platform::RunContext& run);

} // namespace ellor::testing
