#pragma once
// Held state and this-frame edges of one key or button that several sources may hold at once
// (the keyboard and a pad's virtual key, or two pads): down when the first source presses,
// up when the last one lets go.

namespace platform {

struct ButtonEdges {
    int holders = 0;
    bool down = false; // went down this frame
    bool up = false;   // went up this frame

    bool Held() const { return holders > 0; }
    void Press() {
        if (holders++ == 0) {
            down = true;
        }
    }
    void Release() {
        if (holders > 0 && --holders == 0) {
            up = true;
        }
    }
    void ClearEdges() { down = up = false; }
};

} // namespace platform
