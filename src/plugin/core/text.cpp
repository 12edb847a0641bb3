// Splitting text and reading numbers from it.
#include "plugin/core/text.h"

#include <cmath>

namespace oem {
namespace {

bool Take(WideView& text, WCHAR c) {
    if (text.empty() || ToUpper(text.front()) != c) return false;
    text.remove_prefix(1);
    return true;
}

void SkipSpace(WideView& text) {
    text = Tail(text, text.find_first_not_of(TEXT(" \t\n\v\f\r")));
}

double TakeSign(WideView& text) {
    if (Take(text, '-')) return -1;
    Take(text, '+');
    return 1;
}

// Appends the leading digits to `value` and answers how many there were.
int TakeDigits(WideView& text, double& value) {
    int count = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; ++count) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    return count;
}

double TakeInteger(WideView& text) {
    const double sign = TakeSign(text);
    double value = 0;
    TakeDigits(text, value);
    return sign * value;
}

}  // namespace

WideView AfterLast(WideView text, WideView separators) {
    const std::size_t last = text.find_last_of(separators);
    return last == WideView::npos ? text : Tail(text, last + 1);
}

WideView NextToken(WideView& text, WideView separators) {
    text = Tail(text, text.find_first_not_of(separators));
    const WideView token = Head(text, text.find_first_of(separators));
    text.remove_prefix(token.size());
    return token;
}

LONG ParseInteger(WideView text) {
    SkipSpace(text);
    return static_cast<LONG>(std::clamp<double>(TakeInteger(text), INT32_MIN, INT32_MAX));
}

double ParseDecimal(WideView text) {
    SkipSpace(text);
    const double sign = TakeSign(text);
    double digits = 0;
    TakeDigits(text, digits);
    double decimals = Take(text, '.') ? TakeDigits(text, digits) : 0;
    if (Take(text, 'E')) decimals -= TakeInteger(text);

    // One division of two exact numbers, so that "8.27" is the same double as 827 / 100.0.
    const double value = sign * digits / std::pow(10.0, decimals);
    return std::isfinite(value) ? value : 0;
}

}  // namespace oem
