#include "Foundation/Localization/Placeholder.h"

#include "Platform/Text/Ascii.h"

namespace Korvane::Translation {

// Translation ids are upper-cased by the ASCII rule, whatever the device's locale.
std::string Placeholder::KeyName() const {
    return Text::ToUpperAscii(Name);
}

}  // namespace Korvane::Translation
