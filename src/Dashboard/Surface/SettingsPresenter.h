/*
 * Lets callers open and close the settings popup without depending on its implementation.
 */
#pragma once

namespace Korvane::Tallorin::Dashboard::Surface {

// The settings popup.
class SettingsPresenter {
public:
    virtual ~SettingsPresenter() = default;
    virtual void Present() = 0;
    virtual void Close() = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
