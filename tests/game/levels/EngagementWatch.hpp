#pragma once
// Watches a whole play for enemies that start a fight out of the player's sight. A walker attacks
// only while it chases (it saw the hero ahead of it, or a shot reached it) and a flyer only once it
// woke, so each chase must start with the walker or flyer inside the main camera's view: nothing
// placed in a level hurts the hero before the player can see it. Call Check once per frame.
#include "support/Harness.hpp"

#include <map>
#include <string>
#include <vector>

namespace platform::testing {

class EngagementWatch {
public:
    explicit EngagementWatch(Harness& game) : game(game) {}

    void Check();
    // One line per chase that started off screen: who, where, and where the view was.
    const std::vector<std::string>& Faults() const { return faults; }
    // Chases started (walkers and flyers), on screen or not.
    int Engagements() const { return engagements; }

private:
    // Counts a chase that `object` starts now and notes it when it starts out of the view.
    void Note(const SceneObject& object, bool chasesNow, Vec2 centre, Vec2 half);

    Harness& game;
    std::map<std::string, bool> chasing; // by the enemy's object path
    std::vector<std::string> faults;
    int engagements = 0;
};

} // namespace platform::testing
