#pragma once

#include <string>
#include <string_view>

#include "Platform/Ui/Graphic.h"
#include "Services/Dtos/User.h"

// The small text and picture steps the dashboard's lists and popups share.
namespace Korvane::Tallorin::Dashboard::Delivery::Engine::DisplayTexts {

// The translation of the id in the application's language; the id itself before a translator is loaded.
std::string Translate(const std::string& id);

// The first whole character (a grapheme cluster, never one byte of a UTF-8 sequence) of the name upper-cased;
// empty for an empty name.
std::string Initial(std::string_view name);

// "Ana Lopez Diaz" becomes "Ana L.": the first word, a space, the first character of the second and a full stop.
// Words are split on runs of spaces; a name of fewer than two words is returned unchanged.
std::string CompressFullName(std::string_view fullName);

// The picture decoded from the bytes, the image enabled exactly when there are bytes.
void ShowAvatar(Ui::RawImage& image, const Services::Dtos::Bytes& bytes);

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine::DisplayTexts
