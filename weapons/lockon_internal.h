#pragma once
// What the lock-on weapon's two source files share.
#include <cstdint>
#include <limits>

namespace lockon {

// A float position truncated toward zero, as a cast to int does; a value beyond the int
// range saturates and a value that is not a number gives 0, instead of being undefined.
inline int32_t TruncInt(float v) {
  constexpr float Limit = 2147483648.0f;  // 2^31
  if (v != v) return 0;
  if (v >= Limit) return std::numeric_limits<int32_t>::max();
  if (v <= -Limit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// A sum of int32 values held in 64 bits, brought back into the int32 range.
inline int32_t SaturateInt(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace lockon
