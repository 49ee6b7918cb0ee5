/*
 * Parses, converts and calculates with the GMP integer that each BigInt holds. Text from Parse and
 * FromJson goes through TryParse; on a failure the first returns its fallback and the second
 * throws. The compound operators change the value in place, and the header builds the binary ones
 * on them.
 */
#include "foundation/base/big_int.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace quindle {
namespace {

// GMP would raise SIGFPE, which no frame survives.
void RequireDivisor(const BigInt& divisor) {
    if (divisor.isZero()) throw std::domain_error("BigInt: division by zero");
}

}  // namespace

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // "-" leaves no digits, and "--5" and "+5" leave a sign, so all three are refused. Checking
    // first matters because the result of mpz_set_str below is not looked at.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    BigInt number;
    // The copy supplies the terminator that a string_view need not have.
    mpz_set_str(number._value, std::string(text).c_str(), 10);
    return number;
}

BigInt BigInt::Parse(std::string_view text, const BigInt& fallback) {
    if (auto number = TryParse(text)) return *number;
    if (!text.empty()) Log::Warning("\"{}\" is not a whole number; using {}", text, fallback);
    return fallback;
}

BigInt BigInt::FromDouble(double value) {
    BigInt number;
    // GMP cannot take an infinity or NaN, so `number` then keeps its initial 0.
    if (std::isfinite(value)) mpz_set_d(number._value, value);
    return number;
}

BigInt BigInt::FromJson(const Json& json) {
    if (!json.IsString()) return json.AsInt64();
    if (auto number = TryParse(json.AsString())) return *number;
    throw ContentError("\"{}\" is not a whole number", json.AsString());
}

Json BigInt::ToJson() const {
    return ToString();
}

std::string BigInt::ToString() const {
    std::string text(mpz_sizeinbase(_value, 10) + 2, '\0');  // Room for the sign and the terminator.
    mpz_get_str(text.data(), 10, _value);
    // The size estimate may be one digit too high and there may be no sign, so the text is cut at
    // the terminator.
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::ToInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

int64_t BigInt::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    // mpz_get_si would return only the low bits of a number that does not fit, hence the test
    // before it.
    if (mpz_fits_slong_p(_value)) return mpz_get_si(_value);
    return sign() < 0 ? Limits::min() : Limits::max();
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(_value, _value, other._value);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& divisor) {
    RequireDivisor(divisor);
    // Truncates: -7 / 2 is -3, and the matching remainder in %= is -1.
    mpz_tdiv_q(_value, _value, divisor._value);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& divisor) {
    RequireDivisor(divisor);
    mpz_tdiv_r(_value, _value, divisor._value);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInt& number) {
    return out << number.ToString();
}

}  // namespace quindle
