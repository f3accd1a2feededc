/*
 * Holds a picture as 8-bit RGBA rows in one array and fills it from encoded bytes, a file or
 * colours set by code. LoadPng reads the file itself and passes the bytes to FromEncoded, because
 * stb_image is compiled here without its file access. SetPixel and Fill raise m_version when they
 * write, so a change can be noticed by comparing numbers.
 */
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine {
namespace {

// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 2.0 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

} // namespace

// Sizes below 1 become 1, so there is at least one pixel to read. The picture starts opaque white.
Texture2D::Texture2D(int32_t width, int32_t height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 255)
{}

std::unique_ptr<Texture2D> Texture2D::FromEncoded(const std::vector<uint8_t>& bytes, const std::string& nameForErrors)
{
    int w = 0, h = 0, channels = 0;
    // Flipping puts the bottom row first in memory, so y 0 is the bottom of the picture. This
    // variant sets the flag for the calling thread only.
    stbi_set_flip_vertically_on_load_thread(1);
    // The last argument asks for four channels whatever the file has, which is why the copy below
    // counts 4 bytes a pixel.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        Log::Error(fmt::format("{}: the picture cannot be read ({})", nameForErrors, stbi_failure_reason()));
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(w, h);
    std::memcpy(texture->m_pixels.data(), data, static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::LoadPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("{}: the picture file cannot be opened", path));
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = FromEncoded(bytes, path);
    if (texture) {
        // Names the texture after the file without folder and last extension: "Art/hero.idle.png"
        // becomes "hero.idle".
        const auto slash = path.find_last_of("/\\");
        std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (const auto dot = name.rfind('.'); dot != std::string::npos)
            name.resize(dot);
        texture->SetName(name);
    }
    return texture;
}

// Coordinates outside the picture read the nearest edge pixel. In a texture 4 wide, (1, 2) starts
// at byte (2 * 4 + 1) * 4 = 36.
Color Texture2D::GetPixel(int32_t x, int32_t y) const
{
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

// Unlike GetPixel, a position outside is ignored rather than clamped, and m_version stays as it
// was.
void Texture2D::SetPixel(int32_t x, int32_t y, Color c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++m_version;
}

// Converts the colour once and raises m_version once for the whole picture, not per pixel.
void Texture2D::Fill(Color c)
{
    const uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < m_pixels.size(); i += 4)
        std::memcpy(&m_pixels[i], rgba, 4);
    ++m_version;
}

void Texture2D::RegisterType(TypeRegistry& registry) { registry.Class<Texture2D, Object>("Engine.Texture2D"); }

} // namespace Engine
