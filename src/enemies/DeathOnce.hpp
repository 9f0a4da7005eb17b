#pragma once
// The moment hit points run out, taken once: however many hits land before their owner is gone or
// emptied (a three-shot fan, several shots in one step), only the first hit that finds the hit
// points at or below 0 is the death.
namespace ellor {

class DeathOnce {
public:
    // True for the first call that finds `health` at or below 0, false for every other call.
    bool Now(float health) {
        if (happened || health > 0) {
            return false;
        }
        happened = true;
        return true;
    }

private:
    bool happened = false;
};

} // namespace ellor
