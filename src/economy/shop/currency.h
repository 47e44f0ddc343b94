#pragma once

#include <string>

#include "base/event.h"

namespace PL {

class IPrefsPersistence;

/// A balance in one currency. A negative amount is the caller's mistake, and throws `std::invalid_argument`.
class ICurrency {
public:
    virtual ~ICurrency() = default;

    /// Carries the code, the new amount and the difference. It comes before `Amount` changes.
    Event<const std::string&, double, double> onNewAmount;

    virtual const std::string& CurrencyCode() const = 0;
    virtual double Amount() const = 0;
    virtual void Add(double amount) = 0;
    /// False, and nothing changes, when the balance does not cover the amount.
    virtual bool TrySubtract(double amount) = 0;
};

/// A balance in memory.
class BasicCurrency : public ICurrency {
public:
    BasicCurrency(std::string currencyCode, double currencyValue);

    const std::string& CurrencyCode() const final { return currencyCode; }
    double Amount() const final { return currencyValue; }
    void Add(double amount) final;
    bool TrySubtract(double amount) final;

private:
    void ChangeTo(double value);

    std::string currencyCode;
    double currencyValue;
};

/// A balance that is kept in the preference store, under its code.
class CurrencyDecorator final : public BasicCurrency {
public:
    CurrencyDecorator(IPrefsPersistence& persistence, const std::string& currencyCode);

private:
    Connection saving;
};

}  // namespace PL
