#pragma once

namespace Korvane::Generic::Logger {

// The rate-the-app popup, as the debug panel sees it: it only opens it.
class AppRaterPopupView {
public:
    virtual ~AppRaterPopupView() = default;
    virtual void Show() = 0;
};

}  // namespace Korvane::Generic::Logger
