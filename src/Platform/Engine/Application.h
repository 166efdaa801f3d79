#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

class Host;

enum class SimulationMode2D { FixedUpdate, Update, Script };

// The application as the operating system sees it: focus, pause and quit, opening a URL, and the frame-rate and
// physics settings the scenes may override.
class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    explicit Application(Host& host) : host_(host) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // ---- notices from the platform (a window driver or a test) ----------------------------------------
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }
    Rx::Observable<bool> OnFocusChanged() const { return onFocus_.AsObservable(); }
    Rx::Observable<bool> OnPauseChanged() const { return onPause_.AsObservable(); }
    // One unit when the application starts quitting.
    Rx::Observable<Rx::Unit> OnQuitting() const { return onQuit_.AsObservable(); }
    void Quit();

    // ---- opening a URL ----------------------------------------------------------------------------------
    // Records the URL and hands it to the opener when one is set (none in tests). Only web, mail and store links
    // are handed on, so that a link can never be read as an option or a local file by the opener.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    static bool IsOpenableUrl(const std::string& url);
    // The desktop's opener, started with the URL as its one argument and no shell; false when it could not start.
    static bool OpenWithDesktop(const std::string& url);

    // ---- the application itself -------------------------------------------------------------------------
    // The version text of the build, as the stores list it.
    const std::string& Version() const { return version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }

    // ---- settings ---------------------------------------------------------------------------------------
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }
    bool PhysicsAutoSimulation() const { return physicsAutoSimulation_; }
    void SetPhysicsAutoSimulation(bool on) { physicsAutoSimulation_ = on; }
    SimulationMode2D Physics2DSimulationMode() const { return simulationMode2D_; }
    void SetPhysics2DSimulationMode(SimulationMode2D mode) { simulationMode2D_ = mode; }

private:
    friend class Host;
    void NotifyQuit() { onQuit_.OnNext(Rx::unit); }
    static std::string BuildVersion();

    Host& host_;
    bool focused_ = true;
    bool paused_ = false;
    Rx::Subject<bool> onFocus_;
    Rx::Subject<bool> onPause_;
    Rx::Subject<Rx::Unit> onQuit_;
    std::vector<std::string> openedUrls_;
    UrlOpener opener_;
    std::string version_ = BuildVersion();
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool physicsAutoSimulation_ = true;
    SimulationMode2D simulationMode2D_ = SimulationMode2D::FixedUpdate;
};

}  // namespace Korvane::Engine
