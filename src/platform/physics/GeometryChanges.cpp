/*
 * Keeps a sliding window of the latest notes; dropped plus an index into it is the number of notes
 * made before that entry.
 */
#include "platform/physics/GeometryChanges.hpp"

namespace platform {

void GeometryChanges::Note(const Bounds2& box, int layer) {
    entries.push_back({box, layer});
    if (entries.size() > kKept) {
        entries.pop_front();
        ++dropped;
    }
}

bool GeometryChanges::Since(std::uint64_t revision, LayerMask mask, std::vector<Bounds2>& out) const {
    if (revision < dropped) {
        return false;
    }
    // With 10 notes dropped, a reader at revision 12 starts at entries[2], the thirteenth note.
    for (std::uint64_t i = revision - dropped; i < entries.size(); ++i) {
        const Entry& entry = entries[static_cast<std::size_t>(i)];
        if (mask.Contains(entry.layer)) {
            out.push_back(entry.box);
        }
    }
    return true;
}

} // namespace platform
