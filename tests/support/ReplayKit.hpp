#pragma once
// A recorded run played again inside a test binary, as `ellor --replay` plays it: the harness is
// started from the recording (seed, preference store, bindings, touch screen, output size, frame
// cap) and fed its frames one by one (delta, input, focus, resizes, the draws the test queued).
#include "platform/input/InputRecording.hpp"
#include "support/Harness.hpp"

namespace platform::testing {

// On a fresh harness, before its first scene. Throws when the recorded store is unreadable.
void StartLikeTheRecording(Harness& game, const InputRecording& recording);
void PlayRecordedFrame(Harness& game, const RecordedFrame& frame);

} // namespace platform::testing
