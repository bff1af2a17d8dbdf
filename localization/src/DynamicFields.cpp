/*
 * Takes the values in braces out of a key and puts them back into its translation. Extract yields
 * the numbered key for the lookup and a list of views; Replace reads that list, where number n
 * means entry n - 1. Both scan from left to right, copy the text between the braces, and give up
 * with the whole input at the first malformed pair. The views point into the text given to
 * Extract, which must stay alive until Replace is done.
 */
#include "localization/src/DynamicFields.h"

#include "basictools/log/CLog.h"

#include <cstdint>
#include <limits>

namespace Velmara::DynamicFields {

namespace {

constexpr const char* kCategory = "internal";
// Held in 64 bits so that FieldNumber can compare larger values with it.
constexpr std::uint64_t kNoFieldNumber = std::numeric_limits<std::uint32_t>::max();

// The placeholder's leading decimal digits; kNoFieldNumber when there are none or the number
// does not fit in 32 bits.
std::uint64_t FieldNumber(std::string_view placeholder)
{
    std::uint64_t number = 0;
    std::size_t digits = 0;
    for (; digits < placeholder.size() && placeholder[digits] >= '0' && placeholder[digits] <= '9';
         ++digits) {
        number = number * 10 + static_cast<std::uint64_t>(placeholder[digits] - '0');
        // Checked after each digit, so number is at most 4294967295 before the next step, and ten
        // times that plus nine still fits in 64 bits.
        if (number > kNoFieldNumber)
            return kNoFieldNumber;
    }
    return digits == 0 ? kNoFieldNumber : number;
}

enum class Closing { Found, NoPostfix, PrefixBeforePostfix };

// Finds the '}' that closes the '{' at open.
Closing FindClosingBrace(std::string_view text, std::size_t open, std::size_t& close)
{
    close = text.find('}', open + 1);
    if (close == std::string_view::npos)
        return Closing::NoPostfix;
    // Without another '{' find gives npos, which is not below close, so the pair counts as Found.
    return text.find('{', open + 1) < close ? Closing::PrefixBeforePostfix : Closing::Found;
}

}  // namespace

std::string Extract(std::string_view text, std::vector<std::string_view>& fields)
{
    std::size_t open = text.find('{');
    if (open == std::string_view::npos)
        return std::string(text);
    std::string numbered;
    std::size_t copied = 0;
    while (open != std::string_view::npos) {
        // The piece includes the '{', and copied later stops on the '}', so both braces are kept:
        // "Hello {Anna}!" is built from "Hello {", "1" and "}!".
        numbered.append(text.substr(copied, open + 1 - copied));
        std::size_t close = 0;
        switch (FindClosingBrace(text, open, close)) {
            case Closing::NoPostfix:
                LOG_LOCATED(ELogLevel::error, kCategory, "DynamicField postfix not found.");
                return std::string(text);
            case Closing::PrefixBeforePostfix:
                LOG_LOCATED(ELogLevel::error, kCategory,
                            "DynamicField prefix found between a prefix and a postfix.");
                return std::string(text);
            case Closing::Found:
                break;
        }
        fields.push_back(text.substr(open + 1, close - open - 1));
        numbered += std::to_string(fields.size());
        copied = close;
        open = text.find('{', close + 1);
    }
    numbered.append(text.substr(copied));
    return numbered;
}

std::string Replace(const std::vector<std::string_view>& fields, std::string_view translation)
{
    std::size_t open = translation.find('{');
    if (open == std::string_view::npos)
        return std::string(translation);
    std::string result;
    std::size_t copied = 0;
    while (open != std::string_view::npos) {
        result.append(translation.substr(copied, open - copied));
        std::size_t close = 0;
        switch (FindClosingBrace(translation, open, close)) {
            case Closing::NoPostfix:
                LOG_LOCATED(ELogLevel::error, kCategory, "Placeholder postfix not found.");
                return std::string(translation);
            case Closing::PrefixBeforePostfix:
                LOG_LOCATED(ELogLevel::error, kCategory,
                            "Placeholder prefix between a placeholder prefix and a placeholder "
                            "postfix.");
                return std::string(translation);
            case Closing::Found:
                break;
        }
        const std::uint64_t number = FieldNumber(translation.substr(open + 1, close - open - 1));
        // A placeholder without a usable number arrives as 4294967295, beyond the list, and is
        // written out as that number.
        if (number >= 1 && number <= fields.size()) {
            result.append(fields[number - 1]);
        } else {
            LOG_LOCATED(ELogLevel::warning, kCategory, "Missing dynamic field.");
            result += "{" + std::to_string(number) + "}";
        }
        // Going past the '}' here, and stopping before the '{' above, drops both braces: "Hi {1}!"
        // with the field "Anna" gives "Hi ", "Anna" and "!".
        copied = close + 1;
        open = translation.find('{', close + 1);
    }
    result.append(translation.substr(copied));
    return result;
}

}  // namespace Velmara::DynamicFields
