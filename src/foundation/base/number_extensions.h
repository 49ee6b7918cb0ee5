// Money texts, progress fractions and bit flags. The namespaces are inline: FormatToKMB(money) is enough.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/big_int.h"

namespace quindle {

inline namespace ZenkBigIntExtend {
// Three digits and a suffix, cut and never rounded: 1050 is "1.05K", 999999 is "999K". "999AG" is the most it shows.
std::string FormatToKMB(const BigInt& number);
// number / denominator in steps of 1 / precision, within -1..1. Nothing to pay counts as paid: a denominator of 0
// gives 1.
float DivideClamp01(const BigInt& number, const BigInt& denominator, int precision);
BigInt Clamp(const BigInt& value, const BigInt& min, const BigInt& max);
}  // namespace ZenkBigIntExtend

inline namespace ZenkIntExtend {
// Thousands keep one decimal and larger units two: "999.9K", "1.23M".
std::string FormatToKMB(int number);
}  // namespace ZenkIntExtend

inline namespace ZenkInt64Extend {
// Two decimals in every unit.
std::string FormatToKMB(int64_t number);
}  // namespace ZenkInt64Extend

inline namespace ZenkDoubleExtend {
constexpr bool NearlyEqual(double value1, double value2, double epsilon) {
    return value1 == value2 || (value1 - value2 < epsilon && value2 - value1 < epsilon);
}
}  // namespace ZenkDoubleExtend

inline namespace ZenkFloatExtend {
constexpr bool NearlyEqual(float value1, float value2, float epsilon) {
    return NearlyEqual(double{value1}, double{value2}, double{epsilon});
}
}  // namespace ZenkFloatExtend

namespace BitUtil {
// The masked bit itself, so non-zero when it is set. Positions wrap at 32.
constexpr int GetBit(int bit, int pos) {
    return bit & (1 << (pos & 31));
}
constexpr int SetBit(int bits, int pos, bool value) {
    const int mask = 1 << (pos & 31);
    return value ? bits | mask : bits & ~mask;
}
}  // namespace BitUtil

}  // namespace quindle
