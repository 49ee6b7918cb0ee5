// A store that sells every product at its list price and charges nothing, and its review prompt.
#pragma once

#include "sdk/outside_services.h"

namespace quindle {

class OfflineStore : public IStoreService {
public:
    enum FailureCode { kCancelled = 1, kBusy = 2, kUnknownProduct = 4 };

    void Start(const std::vector<StoreProduct>& products, std::function<void()> ready) override;
    PurchasePriceInfo GetPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId, std::function<void(PurchaseData)> succeeded,
                  std::function<void(int)> failed) override;

private:
    std::map<std::string, StoreProduct> _products;
    bool _sheetOpen = false;
    int _orders = 0;
};

class OfflineReview : public IReviewService {
public:
    void RequestReview(std::function<void(std::optional<std::string>)> answer) override { answer("offline"); }
    void LaunchReview(const std::string& token, std::function<void(ServiceError)> answer) override;
};

}  // namespace quindle
