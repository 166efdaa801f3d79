/*
 * Reads the shared store and gives up at the first entry that is missing or empty, so the
 * installation id is read only after the e-mail has passed.
 */
#include "Authentication/Domain/KorvaneSession.h"

namespace Korvane::Tallorin::Authentication::Domain {

Maybe<KorvaneSession> RetrieveKorvaneSession(Credentials::SharedCredentials& shared) {
    const auto email = shared.LoadEmail();
    if (!email || email.Value().empty()) return {};
    const auto installationId = shared.LoadInstallationId();
    if (!installationId || installationId.Value().empty()) return {};
    return KorvaneSession{email.Value(), installationId.Value()};
}

}  // namespace Korvane::Tallorin::Authentication::Domain
