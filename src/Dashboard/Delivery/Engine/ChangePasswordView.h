#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/InputField.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The change-password form of the settings popup: the new password typed twice, and a notification panel for
// the outcome. Opened for a refused log-out it also says that a password is needed first.
class ChangePasswordView final : public Korvane::Engine::Component {
public:
    static constexpr const char* SucceedId = "TID_kv3_password_modified_correctly";
    static constexpr const char* MissMatchId = "TID_kv3_passwords_not_match";
    static constexpr const char* LengthId = "TID_error_password_length";

    // Scene settings.
    std::shared_ptr<Ui::Button> Back, Confirm;
    std::shared_ptr<Ui::InputField> NewPassword, RepeatNewPassword;
    std::shared_ptr<Korvane::Engine::GameObject> ErrorPopup;
    std::shared_ptr<Ui::Image> ErrorPopupBackground;
    std::shared_ptr<Ui::Text> NotificationMessage;
    Ui::Color NotificationError = Ui::Color::White();
    Ui::Color NotificationSucceed = Ui::Color::White();
    std::shared_ptr<Korvane::Engine::GameObject> NeedPasswordToLogoutMessage;

    // Cleared, then activated.
    void Show();
    // The same, with the message that a log-out needs a password.
    void ShowWithNoPassword();
    // Cleared, then deactivated.
    void Hide();
    bool IsShown() const { return Object().ActiveInHierarchy(); }
    // Empties both fields and the message; hides the need-password message and the notification panel.
    void Clear();
    void ClearPasswordField();
    void ShowSucceed();
    void PasswordMissMatchError();
    void PasswordLengthError();
    void ShowNeedPasswordToLogoutMessage();

    std::string UserNewPassword() const;
    std::string ConfirmPassword() const;
    // Opened for a refused log-out.
    bool IsChangingPasswordOnLogout() const;

    Rx::Observable<Rx::Unit> OnConfirm() const;
    // The back button; the form hides itself first.
    Rx::Observable<Rx::Unit> OnBack() const;

private:
    // The panel's appear animation restarts with each notification.
    void Notify(Ui::Color background, const char* id);
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
