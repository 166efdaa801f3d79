#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Platform::Purchases::Domain::PaymentMethods {

// How a product is paid for: in the platform's store or by a trade of items at the backend.
class PaymentMethod {
public:
    virtual ~PaymentMethod() = default;
    // The backend's type name.
    const std::string& GetType() const { return type_; }
    const std::string& GetId() const { return id_; }

protected:
    PaymentMethod(std::string type, std::string id) : type_(std::move(type)), id_(std::move(id)) {}

private:
    std::string type_;
    std::string id_;
};

using PaymentMethodPtr = std::shared_ptr<const PaymentMethod>;
using PaymentMethodList = std::shared_ptr<const std::vector<PaymentMethodPtr>>;

}  // namespace Korvane::Platform::Purchases::Domain::PaymentMethods
