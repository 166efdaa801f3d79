/*
 * Fills the default suppliers from the settings current at construction; each copies its host, so
 * a later change of the settings does not reach a supplier already built.
 */
#include "Ads/Library/Infrastructure/HostSuppliers.h"

#include "Ads/Library/Infrastructure/Config/AdsSettings.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

ProductionHostSupplier::ProductionHostSupplier() : baseUrl_(Config::AdsSettings::Current().ProductionHost) {}

StagingHostSupplier::StagingHostSupplier() : baseUrl_(Config::AdsSettings::Current().StagingHost) {}

ProxyHostSupplier::ProxyHostSupplier(std::string name)
    : ProxyHostSupplier(Config::AdsSettings::Current().ProxyHost, name) {}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
