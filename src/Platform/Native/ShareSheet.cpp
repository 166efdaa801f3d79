/*
 * Appends each share to one list in call order; the braces follow Share's fields, text first and
 * path second.
 */
#include "Platform/Native/ShareSheet.h"

namespace Korvane::Native {

ShareSheet& ShareSheet::Device() {
    static ShareSheet device;
    return device;
}

void ShareSheet::ShareText(std::string text) {
    shared_.push_back({std::move(text), {}});
}

void ShareSheet::ShareFile(std::string filePath, std::string text) {
    shared_.push_back({std::move(text), std::move(filePath)});
}

}  // namespace Korvane::Native
