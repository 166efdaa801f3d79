/*
 * Decides whether a graphic can be seen and reads picture sizes from PNG or JPEG headers without
 * decoding pixels. LoadImage tries the PNG reader first, then the JPEG one, and stores the size
 * and bytes only when one succeeds.
 */
#include "Platform/Ui/Graphic.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"

namespace Korvane::Ui {

namespace {
// The caller must have checked that the bytes exist. Bytes 0x01 0x40 give 320.
int ReadBigEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    int value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    return value;
}

bool ReadPngSize(const std::vector<unsigned char>& b, int& w, int& h) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i) {
        if (b[static_cast<std::size_t>(i)] != signature[i]) return false;
    }
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    // A set top bit would not fit a positive int, so such sizes are rejected before reading.
    if (b[16] & 0x80 || b[20] & 0x80) return false;
    w = ReadBigEndian(b, 16, 4);
    h = ReadBigEndian(b, 20, 4);
    return w > 0 && h > 0;
}

bool ReadJpegSize(const std::vector<unsigned char>& b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xff) return false;
        const unsigned char marker = b[i + 1];
        // Extra 0xff bytes may pad a marker, so step one byte and look again.
        if (marker == 0xff) {
            ++i;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(ReadBigEndian(b, i + 2, 2));
        // The length includes its own two bytes; a segment at 2 with length 16 puts the next at
        // 20.
        if (length < 2) return false;
        // 0xc4, 0xc8 and 0xcc lie in the frame range but carry no picture size.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (i + 9 > b.size()) return false;
            h = ReadBigEndian(b, i + 5, 2);
            w = ReadBigEndian(b, i + 7, 2);
            return w > 0 && h > 0;
        }
        i += 2 + length;
    }
    return false;
}
}  // namespace

bool Graphic::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const auto& object = Object();
    if (!object.GetComponentInParent<Canvas>()) return false;
    return GroupRulesOf(object).alpha > 0.0f;
}

bool Texture2D::LoadImage(const std::vector<unsigned char>& bytes) {
    int w = 0;
    int h = 0;
    if (!ReadPngSize(bytes, w, h) && !ReadJpegSize(bytes, w, h)) return false;
    width_ = w;
    height_ = h;
    bytes_ = bytes;
    return true;
}

}  // namespace Korvane::Ui
