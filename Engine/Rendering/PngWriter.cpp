/*
 * Checks that an RGBA buffer is large enough and hands it to stb_image_write as a PNG, logging
 * either failure.
 */
#include "Engine/Rendering/PngWriter.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine {

bool WritePngFile(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error(fmt::format("{}: no picture to write", path));
        return false;
    }
    // PNG rows go top down; ours bottom up.
    const int stride = width * 4;
    // Starting at the last row with a negative stride makes the writer walk backwards: 2 x 3
    // pixels start at byte 16 and step by -8.
    const uint8_t* lastRow = rgba.data() + static_cast<size_t>(height - 1) * stride;
    if (!stbi_write_png(path.c_str(), width, height, 4, lastRow, -stride)) {
        Log::Error(fmt::format("{}: the picture cannot be written", path));
        return false;
    }
    return true;
}

} // namespace Engine
