#pragma once

#include <memory>

#include "Authentication/Platform/WebModal/IWebModal.h"

namespace Korvane::Platform::WebModal {

// Opens the page in the system browser through the engine; it does not learn when the player comes back.
class DefaultWebModal final : public IWebModal {
public:
    static std::unique_ptr<DefaultWebModal> Create() { return std::make_unique<DefaultWebModal>(); }
    void OpenWithURL(const std::string& url) override;
};

namespace EngineWebModalFactory {
inline std::unique_ptr<IWebModal> CreateModal() {
    return DefaultWebModal::Create();
}
}  // namespace EngineWebModalFactory

}  // namespace Korvane::Platform::WebModal
