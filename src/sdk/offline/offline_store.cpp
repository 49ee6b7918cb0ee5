/*
 * Keeps the products by id and answers prices and purchases from that map; the result of the
 * purchase screen picks the callback. Start has to come first, since until then every id is
 * unknown.
 */
#include "sdk/offline/offline_store.h"

#include "sdk/offline/offline_screen.h"

namespace quindle {

void OfflineStore::Start(const std::vector<StoreProduct>& products, std::function<void()> ready) {
    // When an id comes twice, the later product replaces the earlier one.
    for (const StoreProduct& product : products) _products[product.id] = product;
    ready();
}

PurchasePriceInfo OfflineStore::GetPrice(const std::string& productId) const {
    const auto found = _products.find(productId);
    if (found == _products.end()) return {};
    const double dollars = found->second.listPriceDollar;
    // Two decimals in every case: 5 gives "$5.00".
    return {dollars, "USD", fmt::format("${:.2f}", dollars)};
}

void OfflineStore::Purchase(const std::string& productId, std::function<void(PurchaseData)> succeeded,
                            std::function<void(int)> failed) {
    // Tested before the open sheet, so an unknown id gets kUnknownProduct even during another
    // purchase.
    if (!_products.contains(productId)) return failed(kUnknownProduct);
    if (_sheetOpen) return failed(kBusy);

    _sheetOpen = true;
    ui::Panel* sheet =
        OfflineScreen::Open("@purchase", "Purchase", [this, productId, succeeded, failed](bool accepted) {
            // Cleared before either callback runs, so that the callback can start the next
            // purchase without getting kBusy.
            _sheetOpen = false;
            if (accepted) {
                // The first order is "offline-1"; a cancelled purchase uses up no number.
                succeeded({productId, fmt::format("offline-{}", ++_orders)});
            } else {
                failed(kCancelled);
            }
        });
    if (!sheet) return;
    sheet->GetChild("txtProduct")->SetText(_products[productId].title);
    sheet->GetChild("txtPrice")->SetText(GetPrice(productId).PriceString);
}

void OfflineReview::LaunchReview(const std::string&, std::function<void(ServiceError)> answer) {
    // A store never says whether the player rated.
    OfflineScreen::Open("@review", "Review", [answer](bool) { answer(std::nullopt); });
}

}  // namespace quindle
