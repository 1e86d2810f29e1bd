/*
 * Decodes uncompressed BMP bytes into an Image of 0xFFRRGGBB pixels, top row first, and encodes an
 * Image back as a 24-bit bottom-up BMP. DecodeBmp checks every offset the pixel loop will read
 * against the buffer size before decoding, so the loop itself reads without further checks.
 * LoadBmpFile joins a whole-file read to the decoder, and PictureCache::get calls it at most once
 * per path.
 */
#include "toolkit/image.h"

#include <cstring>

#include "toolkit/files.h"

namespace tk {

static std::uint32_t U32(const std::string& b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
static std::uint16_t U16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::shared_ptr<Image> DecodeBmp(const std::string& b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
    std::uint32_t dataOffset = U32(b, 10);
    std::uint32_t headerSize = U32(b, 14);
    // The info header needs at least the 40 bytes whose fields are read here; 14ull keeps the sum
    // from wrapping in 32 bits.
    if (headerSize < 40 || 14ull + headerSize > b.size()) return nullptr;
    std::int32_t w = static_cast<std::int32_t>(U32(b, 18));
    std::int32_t h = static_cast<std::int32_t>(U32(b, 22));
    std::uint16_t bpp = U16(b, 28);
    std::uint32_t compression = U32(b, 30);
    // A positive height stores rows bottom-up and a negative one top-down; the 8192 bounds keep w
    // times height and stride times height small.
    if (w <= 0 || h == 0 || w > 8192 || h > 8192 || h < -8192) return nullptr;
    // Bit-field compression is taken only at 32 bits, where the bytes are still read as blue,
    // green, red.
    if (compression != 0 && !(compression == 3 && bpp == 32)) return nullptr;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return nullptr;
    bool bottomUp = h > 0;
    int height = bottomUp ? h : -h;
    std::uint32_t colors = U32(b, 46);
    // A colour count of zero means the full table for the depth: 2 entries at 1 bit, 16 at 4, 256
    // at 8.
    if (bpp <= 8 && colors == 0) colors = 1u << bpp;
    size_t paletteAt = 14 + headerSize;
    if (bpp <= 8 && (colors > 256 || paletteAt + colors * 4ull > b.size())) return nullptr;
    // Rows are padded to whole 32-bit words: three 24-bit pixels are 72 bits, rounded to 96, so a
    // 12-byte stride.
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // Compared by subtracting from the size, so a large offset cannot wrap the sum.
    if (dataOffset > b.size() || stride * height > b.size() - dataOffset) return nullptr;

    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = height;
    img->pixels.resize(static_cast<size_t>(w) * height);
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file, output row 0 reads the last stored row.
        size_t row = dataOffset + stride * (bottomUp ? height - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            if (bpp == 24 || bpp == 32) {
                size_t at = row + static_cast<size_t>(x) * (bpp / 8);
                auto B = static_cast<unsigned char>(b[at]);
                auto G = static_cast<unsigned char>(b[at + 1]);
                auto R = static_cast<unsigned char>(b[at + 2]);
                px = 0xFF000000u | R << 16 | G << 8 | B;
            } else {
                size_t bit = static_cast<size_t>(x) * bpp;
                auto byte = static_cast<unsigned char>(b[row + bit / 8]);
                // Packed pixels run from the high bit down: at 4 bits, x = 3 starts at bit 12, so
                // byte 1 with shift 8-4-4 = 0, the low nibble.
                unsigned idx = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                // An index past the stated colour count falls back to entry 0, which keeps the
                // read inside the checked palette.
                if (idx >= colors) idx = 0;
                size_t at = paletteAt + idx * 4ull;
                auto B = static_cast<unsigned char>(b[at]);
                auto G = static_cast<unsigned char>(b[at + 1]);
                auto R = static_cast<unsigned char>(b[at + 2]);
                px = 0xFF000000u | R << 16 | G << 8 | B;
            }
            img->pixels[static_cast<size_t>(y) * w + x] = px;
        }
    }
    return img;
}

std::shared_ptr<Image> LoadBmpFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return nullptr;
    return DecodeBmp(bytes);
}

static void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
static void Put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

std::string EncodeBmp24(const Image& img) {
    // 24-bit rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes and is written
    // as 16.
    size_t stride = ((static_cast<size_t>(img.width) * 3 + 3) / 4) * 4;
    std::uint32_t dataSize = static_cast<std::uint32_t>(stride * img.height);
    std::string s;
    s.reserve(54 + dataSize);
    s += "BM";
    Put32(s, 54 + dataSize);
    Put32(s, 0);
    // Pixel data starts right after the 14-byte file header and the 40-byte info header.
    Put32(s, 54);
    Put32(s, 40);
    Put32(s, static_cast<std::uint32_t>(img.width));
    Put32(s, static_cast<std::uint32_t>(img.height));
    Put16(s, 1);
    Put16(s, 24);
    Put32(s, 0);
    Put32(s, dataSize);
    Put32(s, 3780);
    Put32(s, 3780);
    Put32(s, 0);
    Put32(s, 0);
    // Rows are written last first, since the positive height written above marks the file
    // bottom-up.
    for (int y = img.height - 1; y >= 0; --y) {
        size_t start = s.size();
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t p = img.at(x, y);
            s += static_cast<char>(p & 0xFF);
            s += static_cast<char>((p >> 8) & 0xFF);
            s += static_cast<char>((p >> 16) & 0xFF);
        }
        while (s.size() - start < stride) s += '\0';
    }
    return s;
}

std::shared_ptr<const Image> PictureCache::get(const std::string& path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    std::shared_ptr<const Image> img = LoadBmpFile(path);
    // A failed load is stored as null too, so a missing file is not read again for that path.
    entries_.emplace(path, img);
    return img;
}

}  // namespace tk
