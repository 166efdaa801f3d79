/*
 * Opens a help-desk form in three steps: it reads the device's details, has SupportUtils build the
 * address from them and the caller's values, and hands that address to the web modal. The three
 * entry points differ only in the builder they call, and nothing is kept between calls.
 */
#include "Authentication/Platform/Support/SupportView.h"

#include <string>

#include "Authentication/Platform/DeviceInfo/DeviceInformation.h"
#include "Authentication/Platform/Support/SupportUtils.h"
#include "Authentication/Platform/WebModal/EngineWebModal.h"

namespace Korvane::Platform::Support::View::SupportView {
namespace {

namespace Device = DeviceInfo::DeviceInformation;
namespace Urls = Util::SupportUtils;

// Read in this order, every one of them for every form.
struct DeviceArguments {
    // Members are initialised in the order they are declared, so moving a field also moves its
    // device read.
    std::string Language = Device::Language();
    std::string Platform = Device::Platform();
    std::string DeviceModel = Device::DeviceModel();
    std::string OsVersion = Device::OsVersion();
    std::string ConnectionType = Device::ConnectionType();
    std::string Carrier = Device::Carrier();
};

void OpenInModal(const std::string& url) {
    // The modal object is a temporary that is gone once this statement ends.
    WebModal::EngineWebModal().OpenWithURL(url);
}

}  // namespace

void Open(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
          std::string_view userId, std::string_view username, std::string_view email) {
    // Creating the struct runs the device reads. Its strings live until the function returns, so
    // the views given to the builder stay valid.
    const DeviceArguments d;
    OpenInModal(Urls::BuildSupportUrl(boardBaseURL, application, appVersion, userId, username, email, d.Language,
                                      d.Platform, d.DeviceModel, d.OsVersion, d.ConnectionType, d.Carrier));
}

void OpenContactForm(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
                     std::string_view userId, std::string_view username, std::string_view email) {
    const DeviceArguments d;
    OpenInModal(Urls::BuildContactFormUrl(boardBaseURL, application, appVersion, userId, username, email, d.Language,
                                          d.Platform, d.DeviceModel, d.OsVersion, d.ConnectionType, d.Carrier));
}

void OpenZendeskSupport(std::string_view boardBaseURL, std::string_view application, std::string_view appVersion,
                        std::string_view userId, std::string_view username, std::string_view email) {
    // Connection type and carrier are read here as well, although this form sends neither.
    const DeviceArguments d;
    // The arguments are matched by position and share one view type, so the compiler does not
    // notice a swap.
    OpenInModal(Urls::BuildZendeskSupportUrl(boardBaseURL, application, appVersion, userId, username, email, d.Language,
                                             d.Platform, d.DeviceModel, d.OsVersion));
}

}  // namespace Korvane::Platform::Support::View::SupportView
