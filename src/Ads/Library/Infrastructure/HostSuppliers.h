#pragma once

#include <set>
#include <string>

#include "Ads/Library/Domain/Suppliers.h"

// The hosts and tags handed to the native library. Each answers a text fixed when it is built, so any thread
// may ask.
namespace Korvane::Zupo::Scripts::Infrastructure {

// The maker's platform API in production (the setting "productionHost").
class ProductionHostSupplier final : public Domain::AdHostSupplier {
public:
    ProductionHostSupplier();
    explicit ProductionHostSupplier(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}
    std::string Execute() override { return baseUrl_; }

private:
    std::string baseUrl_;
};

// The maker's platform API in staging (the setting "stagingHost").
class StagingHostSupplier final : public Domain::AdHostSupplier {
public:
    StagingHostSupplier();
    explicit StagingHostSupplier(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}
    std::string Execute() override { return baseUrl_; }

private:
    std::string baseUrl_;
};

// The maker's proxy service (the setting "proxyHost"), then "/api/" and the name.
class ProxyHostSupplier final : public Domain::AdHostSupplier {
public:
    explicit ProxyHostSupplier(std::string name);
    ProxyHostSupplier(std::string baseUrl, const std::string& name) : host_(std::move(baseUrl) + "/api/" + name) {}
    std::string Execute() override { return host_; }

private:
    std::string host_;
};

class EmptyTagsSupplier final : public Domain::AdTagsSupplier {
public:
    std::set<std::string> Execute() override { return {}; }
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
