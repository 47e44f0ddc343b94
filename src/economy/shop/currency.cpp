/*
 * Keeps a balance and, in the decorated form, stores it. Adding and subtracting check the sign,
 * then meet in `ChangeTo`, whose event drives the save. The stored amount is read before the save
 * is connected, so loading writes nothing back.
 */
#include "economy/shop/currency.h"

#include <stdexcept>

#include "core/persistence/prefs_persistence.h"

namespace PL {
namespace {

/// A store that was damaged or edited may hold a debt, which no purchase could ever pay off.
double StoredAmount(const IPrefsPersistence& persistence, const std::string& currencyCode) {
    const double amount = persistence.LoadDouble(currencyCode, 0);
    return amount > 0 ? amount : 0;
}

}  // namespace

BasicCurrency::BasicCurrency(std::string currencyCode, double currencyValue)
    : currencyCode(std::move(currencyCode)), currencyValue(currencyValue) {
    // The bare name would be the parameter, which has been moved from by now.
    if (this->currencyCode.empty()) {
        throw std::invalid_argument("currencyCode");
    }
}

void BasicCurrency::Add(double amount) {
    if (amount < 0) {
        throw std::invalid_argument("amount can't be less zero, use method Subtract or TrySubtract");
    }
    ChangeTo(currencyValue + amount);
}

bool BasicCurrency::TrySubtract(double amount) {
    if (amount < 0) {
        throw std::invalid_argument("amount can't be less zero, use method Add");
    }
    // An exact match is covered: 100 out of 100 leaves 0.
    const bool isCovered = amount <= currencyValue;
    if (isCovered) {
        ChangeTo(currencyValue - amount);
    }
    return isCovered;
}

void BasicCurrency::ChangeTo(double value) {
    // The difference needs the old value: 100 less 30 raises 70 and -30. Were the field assigned
    // first, it would be 0.
    onNewAmount.Raise(currencyCode, value, value - currencyValue);
    currencyValue = value;
}

CurrencyDecorator::CurrencyDecorator(IPrefsPersistence& persistence, const std::string& currencyCode)
    : BasicCurrency(currencyCode, StoredAmount(persistence, currencyCode)),
      saving(onNewAmount.Connect(
          [&persistence](const std::string& code, double amount, double) { persistence.Save(code, amount); })) {}

}  // namespace PL
