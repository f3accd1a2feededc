#pragma once
// Writes RGBA pictures as PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// `rgba` holds `width` x `height` pixels, row 0 at the bottom. Logs and returns false on failure.
bool WritePngFile(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba);

} // namespace Engine
