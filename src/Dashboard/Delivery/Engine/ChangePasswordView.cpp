/*
 * Shows, empties and hides a form with two password fields, and reports results in one
 * notification panel. It does not judge the input itself: the fields are read through
 * UserNewPassword and ConfirmPassword, and the outcome comes back through the Show and Error
 * methods, which meet in Notify. Both Show and Hide go through Clear, so typed passwords and old
 * notices do not carry over to the next opening.
 */
#include "Dashboard/Delivery/Engine/ChangePasswordView.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

namespace {

std::string TextOf(const std::shared_ptr<Ui::InputField>& field) {
    return field ? field->GetText() : std::string();
}

void Empty(const std::shared_ptr<Ui::InputField>& field) {
    if (field) field->SetText({});
}

}  // namespace

void ChangePasswordView::Show() {
    Clear();
    Object().SetActive(true);
}

void ChangePasswordView::ShowWithNoPassword() {
    // Show has to run first: its Clear hides the very message that the next call turns on.
    Show();
    ShowNeedPasswordToLogoutMessage();
}

void ChangePasswordView::Hide() {
    Clear();
    Object().SetActive(false);
}

void ChangePasswordView::Clear() {
    ClearPasswordField();
    if (NotificationMessage) NotificationMessage->SetText({});
    SetActive(NeedPasswordToLogoutMessage, false);
    SetActive(ErrorPopup, false);
}

void ChangePasswordView::ClearPasswordField() {
    Empty(NewPassword);
    Empty(RepeatNewPassword);
}

void ChangePasswordView::ShowSucceed() {
    Notify(NotificationSucceed, SucceedId);
}

void ChangePasswordView::PasswordMissMatchError() {
    Notify(NotificationError, MissMatchId);
}

void ChangePasswordView::PasswordLengthError() {
    Notify(NotificationError, LengthId);
}

void ChangePasswordView::ShowNeedPasswordToLogoutMessage() {
    SetActive(NeedPasswordToLogoutMessage, true);
}

std::string ChangePasswordView::UserNewPassword() const {
    return TextOf(NewPassword);
}

std::string ChangePasswordView::ConfirmPassword() const {
    return TextOf(RepeatNewPassword);
}

bool ChangePasswordView::IsChangingPasswordOnLogout() const {
    // The message object's own active flag is the only record of this state, so Clear, and with it
    // Hide, resets the answer to false.
    return NeedPasswordToLogoutMessage && NeedPasswordToLogoutMessage->ActiveSelf();
}

Rx::Observable<Rx::Unit> ChangePasswordView::OnConfirm() const {
    return Clicks(Confirm);
}

Rx::Observable<Rx::Unit> ChangePasswordView::OnBack() const {
    // Held weakly so that a kept subscription does not keep the form alive.
    std::weak_ptr<ChangePasswordView> self =
        std::static_pointer_cast<ChangePasswordView>(std::const_pointer_cast<Component>(shared_from_this()));
    // Do runs Hide before passing the click on, so subscribers already find the fields emptied and
    // IsChangingPasswordOnLogout false.
    return Clicks(Back).Do([self](Rx::Unit) {
        if (auto view = self.lock()) view->Hide();
    });
}

void ChangePasswordView::Notify(Ui::Color background, const char* id) {
    SetActive(ErrorPopup, false);
    SetActive(ErrorPopup, true);
    if (ErrorPopupBackground) ErrorPopupBackground->SetColor(background);
    if (NotificationMessage) NotificationMessage->SetText(DisplayTexts::Translate(id));
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
