// Which hooks a component type counts as its own: the engine passes over a type in a tick phase or
// a contact it does not override, so a hook missed here would silently never be called.
#include "platform/core/Register.hpp"
#include "platform/physics/Collision.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Plain : public Component {};

class PublicTicks : public Component {
public:
    void OnFrameTick() override {}
    void OnTriggerEnter(Collider&) override {}
};

// Overrides that cannot be named from outside are the type's own.
class HiddenHooks : public Component {
protected:
    void OnPhysicsTick() override {}
    void OnCollisionStay(const Collision&) override {}

private:
    void OnLateTick() override {}
    void OnTriggerExit(Collider&) override {}
};

// A game base's overrides are its subclasses' too.
class Derived : public PublicTicks {};

} // namespace

TEST(ComponentHooks, AreTheOverridesOfTheTypeOrABaseBelowComponent) {
    const ComponentHooks plain = OwnHooks<Plain>();
    EXPECT_FALSE(plain.physicsTick || plain.frameTick || plain.lateTick || plain.triggerEnter ||
                 plain.triggerStay || plain.triggerExit || plain.collisionEnter || plain.collisionStay ||
                 plain.collisionExit);

    for (const ComponentHooks& h : {OwnHooks<PublicTicks>(), OwnHooks<Derived>()}) {
        EXPECT_TRUE(h.frameTick);
        EXPECT_TRUE(h.triggerEnter);
        EXPECT_FALSE(h.physicsTick);
        EXPECT_FALSE(h.triggerStay);
        EXPECT_FALSE(h.collisionEnter);
    }

    const ComponentHooks hidden = OwnHooks<HiddenHooks>();
    EXPECT_TRUE(hidden.physicsTick && hidden.lateTick && hidden.collisionStay && hidden.triggerExit);
    EXPECT_FALSE(hidden.frameTick || hidden.triggerEnter || hidden.collisionEnter);
}
