#pragma once
// An RGBA picture with 8 bits per channel, rows from the bottom up (as texture coordinates go).

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture2D : public Object {
public:
    Texture2D(int32_t width, int32_t height);

    /// Reads a PNG (or any picture stb_image reads) file; logs and returns none on failure.
    static std::unique_ptr<Texture2D> LoadPng(const std::string& path);
    /// Decodes a picture held in memory; `nameForErrors` names it in the log.
    static std::unique_ptr<Texture2D> FromEncoded(const std::vector<uint8_t>& bytes, const std::string& nameForErrors);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    /// RGBA bytes, row 0 at the bottom.
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    Color GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color c);
    /// Fills every pixel.
    void Fill(Color c);
    /// Bumped by every change, so GPU copies know to refresh.
    uint32_t version() const { return m_version; }

private:
    int32_t m_width, m_height;
    std::vector<uint8_t> m_pixels;
    uint32_t m_version = 1;
};

} // namespace Engine
