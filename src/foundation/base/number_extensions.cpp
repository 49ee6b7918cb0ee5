/*
 * Shortens amounts to a few digits with a suffix and computes clamped fractions. The three
 * FormatToKMB overloads share Abbreviate, which works on the decimal text, so digits are cut and
 * never rounded; they differ in how many decimals they ask for.
 */
#include "foundation/base/number_extensions.h"

#include <algorithm>
#include <array>

namespace quindle {
namespace {

constexpr size_t kGroupDigits = 3;
constexpr std::array<std::string_view, 11> kSuffixes = {"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};
constexpr size_t kMaxDigits = (kSuffixes.size() + 1) * kGroupDigits;

size_t LeadingGroupDigits(std::string_view digits) {
    // One to three digits: 4 digits give 1, 6 give 3. `digits` must not be empty.
    return (digits.size() - 1) % kGroupDigits + 1;
}

// The leading group of at least four `digits`, up to `decimals` further digits and the suffix.
std::string Abbreviate(std::string_view digits, size_t decimals) {
    const size_t whole = LeadingGroupDigits(digits);
    std::string_view fraction = digits.substr(whole, decimals);
    while (fraction.ends_with('0')) fraction.remove_suffix(1);
    // For "1234567" the whole part has 1 digit, and 6 / 3 - 1 = 1 picks "M". Fewer than four
    // digits would index below 0.
    const std::string_view suffix = kSuffixes[(digits.size() - whole) / kGroupDigits - 1];
    return fmt::format("{}{}{}{}", digits.substr(0, whole), fraction.empty() ? "" : ".", fraction, suffix);
}

}  // namespace

std::string ZenkBigIntExtend::FormatToKMB(const BigInt& number) {
    if (number < 0) return "-" + FormatToKMB(-number);
    std::string digits = number.ToString();
    if (digits.size() <= kGroupDigits) return digits;
    // 36 nines come out as "999AG", the highest text the suffixes allow.
    if (digits.size() > kMaxDigits) digits.assign(kMaxDigits, '9');
    return Abbreviate(digits, kGroupDigits - LeadingGroupDigits(digits));
}

float ZenkBigIntExtend::DivideClamp01(const BigInt& number, const BigInt& denominator, int precision) {
    if (denominator.isZero()) return 1;
    // Multiplies before the whole-number division, which would otherwise drop the fraction: 1 of 3
    // at precision 100 gives 33, so 0.33.
    const BigInt steps = Clamp(number * precision / denominator, -precision, precision);
    return static_cast<float>(steps.ToInt()) / static_cast<float>(precision);
}

BigInt ZenkBigIntExtend::Clamp(const BigInt& value, const BigInt& min, const BigInt& max) {
    return std::max(min, std::min(value, max));
}

std::string ZenkIntExtend::FormatToKMB(int number) {
    const std::string digits = std::to_string(number);
    // Negative numbers also take the first branch and are written in full.
    return number < 1000 ? digits : Abbreviate(digits, number < 1'000'000 ? 1 : 2);
}

std::string ZenkInt64Extend::FormatToKMB(int64_t number) {
    const std::string digits = std::to_string(number);
    return number < 1000 ? digits : Abbreviate(digits, 2);
}

}  // namespace quindle
