/*
 * Flips one audio channel between full and muted, using vol rather than the channel's real volume
 * to pick the direction.
 */
#include "ui/MobileSoundUpdater.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

namespace {
constexpr int kFull = 100;
constexpr int kMuted = 0;
} // namespace

PLATFORM_REGISTER(MobileSoundUpdater, type) {
    type.Field("channel", &MobileSoundUpdater::channel)
        .Operation("UpdateSoundLevels", &MobileSoundUpdater::UpdateSoundLevels);
}

void MobileSoundUpdater::OnCreated() {
    if (AudioManager::Instance().Volume(channel) == kMuted) {
        // A stored volume of 30 leaves vol at 100, so the first press mutes; a stored 0 makes the
        // first press unmute.
        vol = kMuted;
    }
}

void MobileSoundUpdater::UpdateSoundLevels() {
    if (vol == kFull) {
        AudioManager::Instance().SetVolume(channel, kMuted);
        vol = kMuted;
    } else if (vol == kMuted) {
        AudioManager::Instance().SetVolume(channel, kFull);
        vol = kFull;
    }
}

} // namespace ellor
