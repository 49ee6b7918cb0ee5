// An integer of any size, used for money. It converts implicitly from the built-in integers, divides as they do
// (towards zero), and as a data field it is written as its decimal text.
#pragma once

#include <fmt/format.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quindle {

class Json;

class BigInt {
public:
    BigInt() { mpz_init(_value); }
    template <std::signed_integral T>
    BigInt(T value) {
        mpz_init_set_si(_value, value);
    }
    template <std::unsigned_integral T>
    BigInt(T value) {
        mpz_init_set_ui(_value, value);
    }
    BigInt(const BigInt& other) { mpz_init_set(_value, other._value); }
    BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(_value, other._value); }
    BigInt& operator=(BigInt other) noexcept {
        mpz_swap(_value, other._value);
        return *this;
    }
    ~BigInt() { mpz_clear(_value); }

    // Decimal digits with an optional leading "-"; none for anything else.
    static std::optional<BigInt> TryParse(std::string_view text);
    // For saved amounts: the empty text gives `fallback`, and so does a damaged one, with a warning.
    static BigInt Parse(std::string_view text, const BigInt& fallback = {});
    // Drops the fraction; a value that is not finite gives 0.
    static BigInt FromDouble(double value);
    // Takes a decimal text or a whole number, and throws ContentError on anything else.
    static BigInt FromJson(const Json& json);

    Json ToJson() const;
    std::string ToString() const;
    double ToDouble() const { return mpz_get_d(_value); }
    // These two stop at the limits of their type.
    int ToInt() const;
    int64_t ToInt64() const;

    int sign() const { return mpz_sgn(_value); }
    bool isZero() const { return sign() == 0; }

    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    // These two throw std::domain_error for a divisor of 0.
    BigInt& operator/=(const BigInt& divisor);
    BigInt& operator%=(const BigInt& divisor);

    BigInt operator-() const { return BigInt() -= *this; }
    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a._value, b._value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return mpz_cmp(a._value, b._value) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& number);

private:
    mpz_t _value;
};

}  // namespace quindle

template <>
struct fmt::formatter<quindle::BigInt> : fmt::formatter<fmt::string_view> {
    auto format(const quindle::BigInt& number, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(number.ToString(), context);
    }
};
