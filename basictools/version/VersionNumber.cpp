/*
 * Reads up to three numbers from a dotted text and compares versions part by part. Reading never
 * fails: odd input leaves zeros or saturated values, and only an empty text or more than three
 * pieces is logged, as a notice. Comparing with a text builds a temporary version, so it can log
 * the same notices.
 */
#include "basictools/version/VersionNumber.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"

#include <array>
#include <cctype>
#include <climits>
#include <vector>

namespace Velmara {

namespace {

// The leading integer of the piece as atoi reads it (blanks, sign, digits), saturated to int.
int LeadingInteger(std::string_view piece)
{
    std::size_t pos = 0;
    while (pos < piece.size() && std::isspace(static_cast<unsigned char>(piece[pos])))
        ++pos;
    bool negative = false;
    if (pos < piece.size() && (piece[pos] == '+' || piece[pos] == '-'))
        negative = piece[pos++] == '-';
    long long value = 0;
    for (; pos < piece.size() && std::isdigit(static_cast<unsigned char>(piece[pos])); ++pos) {
        value = value * 10 + (piece[pos] - '0');
        // Checked after each digit, so the value is at most INT_MAX before it is multiplied and
        // cannot overflow long long. For 99999999999 the loop ends early with 2147483647.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

VersionNumber::VersionNumber(std::string_view text)
{
    if (text.empty()) {
        LOG_NOTICE("common", "Empty version");
        return;
    }
    std::vector<std::string_view> pieces;
    stlutils::split_views(pieces, text, ".");
    if (pieces.size() > 3)
        LOG_NOTICE("common", "Version provided with more than 3 numbers. Be careful, comparison "
                             "is only performed on the 3 first numbers");
    const std::array<int*, 3> numbers = {&mMajor, &mMinor, &mPatch};
    // Parts without a piece keep their default of 0, so "1.2" becomes 1.2.0.
    for (std::size_t i = 0; i < pieces.size() && i < numbers.size(); ++i)
        *numbers[i] = LeadingInteger(pieces[i]);
}

bool VersionNumber::operator<=(const VersionNumber& other) const
{
    // The first part that differs decides: 1.10.0 against 1.9.9 stops at the minor numbers, where
    // 10 < 9 is false.
    if (mMajor != other.mMajor)
        return mMajor < other.mMajor;
    if (mMinor != other.mMinor)
        return mMinor < other.mMinor;
    if (mPatch != other.mPatch)
        return mPatch < other.mPatch;
    return true;
}

bool VersionNumber::operator<=(std::string_view other) const
{
    return *this <= VersionNumber(other);
}

}  // namespace Velmara
