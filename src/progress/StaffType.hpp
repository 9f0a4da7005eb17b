#pragma once
// The five staffs. Lists indexed by staff use this order, and it is the stored form (an integer).
namespace ellor {

enum class StaffType { Poison = 0, Ice = 1, Wind = 2, Fire = 3, Abyss = 4 };

inline constexpr int kStaffCount = 5;

} // namespace ellor
