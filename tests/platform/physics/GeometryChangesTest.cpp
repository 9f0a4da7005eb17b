// The notes of where fixed geometry changed: only the latest are kept, a reader that fell behind is
// told so, and the layer mask picks the notes a reader cares about.
#include "platform/physics/GeometryChanges.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
Bounds2 At(float x) {
    return Bounds2{Vec2(x, 0), Vec2(x + 1, 1)};
}
} // namespace

TEST(GeometryChanges, GivesTheBoxesNotedAfterARevisionOnTheMasksLayers) {
    GeometryChanges changes;
    changes.Note(At(0), 3);
    const std::uint64_t seen = changes.Revision();
    changes.Note(At(1), 3);
    changes.Note(At(2), 5);
    changes.Note(At(3), 3);
    std::vector<Bounds2> out;
    ASSERT_TRUE(changes.Since(seen, LayerMask::Of(3), out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].min.x, 1);
    EXPECT_EQ(out[1].min.x, 3);
    out.clear();
    EXPECT_TRUE(changes.Since(changes.Revision(), LayerMask::Everything(), out));
    EXPECT_TRUE(out.empty()) << "nothing after the latest revision";
}

TEST(GeometryChanges, AReaderThatFellBehindIsToldSo) {
    GeometryChanges changes;
    const std::uint64_t start = changes.Revision();
    for (std::size_t i = 0; i <= GeometryChanges::kKept; ++i) {
        changes.Note(At(static_cast<float>(i)), 0);
    }
    EXPECT_EQ(changes.Revision(), start + GeometryChanges::kKept + 1);
    std::vector<Bounds2> out;
    EXPECT_FALSE(changes.Since(start, LayerMask::Everything(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(changes.Since(start + 1, LayerMask::Everything(), out)) << "the oldest kept note onwards";
    EXPECT_EQ(out.size(), GeometryChanges::kKept);
}
