#pragma once
// Marks a shot as one of the snail's. It has no flight or hurt of its own: a snail shot's template
// carries one of the flying enemy shots beside it, which decides how it flies, hurts and ends.
#include "platform/core/Component.hpp"

namespace ellor {

class SnailBullet final : public platform::Component {};

} // namespace ellor
