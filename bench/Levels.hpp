#pragma once
// The scenes of the build list the whole-run benchmarks measure, by name. Add a level here and the
// headless-run and level-load benchmarks measure it too.
#include <array>
#include <string_view>

namespace bench {

inline constexpr std::array<std::string_view, 7> kLevels = {"showcase", "MainMenu", "Level01",  "Level02",
                                                            "Level03",  "Level04",  "Tankvilas"};

} // namespace bench
