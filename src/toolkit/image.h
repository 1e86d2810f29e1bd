// Pictures: decoded BMP files held as 32-bit pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tk {

struct Image {
    int width = 0;
    int height = 0;
    // Row-major, top row first, 0xAARRGGBB.
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Decodes an uncompressed BMP (1, 4, 8, 24 or 32 bits). Null on anything else.
std::shared_ptr<Image> DecodeBmp(const std::string& bytes);
std::shared_ptr<Image> LoadBmpFile(const std::string& path);

// Encodes a 24-bit BMP.
std::string EncodeBmp24(const Image& img);

// Loaded pictures kept by their path, so that a picture shown on every step is
// decoded once.
class PictureCache {
public:
    std::shared_ptr<const Image> get(const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<const Image>> entries_;
};

}  // namespace tk
