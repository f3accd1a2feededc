#pragma once
// The cycling rule shared by the two material-cycling components: positions count from 1 and
// wrap back to 1 after the last material.

#include <cstdint>

/// The position after `index` in a cycle of `count` materials (count > 0).
inline int32_t NextMaterialIndex(int32_t index, int32_t count) { return index == count ? 1 : index + 1; }
