#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Platform::Purchases::Infrastructure {

// An error code of the second store's plug-in, with its text.
class SamsungIAPException final : public Korvane::Error {
public:
    SamsungIAPException(int errorCode, const std::string& errorString)
        : Korvane::Error("ErrorCode: '" + std::to_string(errorCode) + "', ErrorMessage: '" + errorString + "'"),
          errorCode_(errorCode) {}
    std::string_view TypeName() const override { return "SamsungIAPException"; }
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
