/*
 * Reads the stored balance with a fallback and passes announced balances to listeners kept per
 * run. Listen and Announce share one list, and both drop the entries whose owner is gone, so there
 * is no call to unsubscribe. Announce neither stores nor reads the balance: the caller passes the
 * number.
 */
#include "progress/CoinBalance.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/StoredValue.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace ellor::CoinBalance {

namespace {

// The owner reference decides how long the callback stays registered; the callback may therefore
// capture its owner.
struct Listener {
    platform::Ref<platform::Component> owner;
    std::function<void(int)> onChange;
};

struct Listeners {
    std::vector<Listener> all;
};

} // namespace

int Read(platform::RunContext& run, int fallback) {
    const platform::StoredInt stored = platform::ReadStoredInt(run.Prefs(), kKey);
    // Zero is a valid balance. A stored -5 is a number but fails here, is logged as "-5" and gives
    // the fallback.
    if (stored.kind == platform::StoredKind::Value && stored.value >= 0) {
        return stored.value;
    }
    if (stored.kind != platform::StoredKind::Absent) {
        const std::string what = stored.kind == platform::StoredKind::Value ? std::to_string(stored.value)
                                                                            : std::string("not a number");
        // The key includes the bad value, so a different bad value later gets its own warning.
        run.log.WarningOnce("coin:" + what, "coins: stored \"coin\" (" + what + ") is not a coin balance; " +
                                                std::to_string(fallback) + " is used");
    }
    return fallback;
}

void Listen(platform::Component& owner, std::function<void(int balance)> onChange) {
    auto& listeners = owner.Context().Static<Listeners>().all;
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    listeners.push_back({platform::Ref<platform::Component>(owner), std::move(onChange)});
}

void Announce(platform::RunContext& run, int balance) {
    auto& listeners = run.Static<Listeners>().all;
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    // A copy: a listener may add another.
    const std::vector<Listener> now = listeners;
    for (const Listener& l : now) {
        // Each on its own: a label without its text reference is logged and the others still follow.
        if (platform::Component* owner = l.owner.Get()) {
            owner->GetScene().Guard(owner, "coin balance", [&] { l.onChange(balance); });
        }
    }
}

} // namespace ellor::CoinBalance
