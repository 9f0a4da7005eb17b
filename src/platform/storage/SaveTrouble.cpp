/*
 * Counts the streaks under way and calls back only when the count leaves zero.
 */
#include "platform/storage/SaveTrouble.hpp"

namespace platform {

void SaveTrouble::StreakBegan() {
    if (failing++ == 0 && onBegins) {
        onBegins();
    }
}

void SaveTrouble::StreakEnded() {
    if (failing > 0) {
        --failing;
    }
}

} // namespace platform
