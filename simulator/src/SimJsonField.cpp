/*
 * Reads values out of a parsed JSON document and refuses those of the wrong type or size. Member
 * and Items step down and extend the path, the plain readers check the type before the bounds, and
 * the keyed readers go through Has and Member to a plain one. A failed check ends in Fail, which
 * throws, so the code after it can rely on what was checked. A field holds only a reference to its
 * value, so the document must outlive the fields made from it.
 */
#include "simulator/src/SimJsonField.h"

#include "simulator/src/SimUnitsFile.h"

namespace Velmara::Simulator {

bool SimJsonField::Has(const char* key) const
{
    // contains() answers false for a value that is not an object, so without this check a wrongly
    // typed parent would pass for one whose member is left out.
    if (!mValue.is_object())
        Fail(std::string("needs an object, not ") + mValue.type_name());
    return mValue.contains(key);
}

SimJsonField SimJsonField::Member(const char* key) const
{
    if (!Has(key))
        Fail(std::string("\"") + key + "\" is missing");
    // Below "units[2]" the key "screen" gives "units[2].screen"; at the root no dot is put in
    // front.
    return {mValue.at(key), mPath.empty() ? std::string(key) : mPath + "." + key};
}

std::vector<SimJsonField> SimJsonField::Items(std::size_t maxCount) const
{
    if (!mValue.is_array())
        Fail(std::string("needs an array, not ") + mValue.type_name());
    if (mValue.size() > maxCount)
        Fail("holds " + std::to_string(mValue.size()) + " values, at most " + std::to_string(maxCount) +
             " are allowed");
    std::vector<SimJsonField> items;
    for (std::size_t i = 0; i < mValue.size(); ++i)
        items.emplace_back(mValue[i], mPath + "[" + std::to_string(i) + "]");
    return items;
}

std::int64_t SimJsonField::Integer(std::int64_t min, std::int64_t max) const
{
    bool inRange = false;
    std::int64_t number = 0;
    // The library counts unsigned values as integers too, so the unsigned case must come first.
    if (mValue.is_number_unsigned()) {
        const auto value = mValue.get<std::uint64_t>();
        // The comparison with max comes before the cast: 18446744073709551615 would turn into -1
        // as a signed value. It relies on max being 0 or more.
        inRange = value <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(value) >= min;
        number = static_cast<std::int64_t>(value);
    } else if (mValue.is_number_integer()) {
        number = mValue.get<std::int64_t>();
        inRange = number >= min && number <= max;
    } else {
        Fail("needs a whole number, not " + (mValue.is_number() ? mValue.dump() : mValue.type_name()));
    }
    if (!inRange)
        FailOutside(min, max);
    return number;
}

double SimJsonField::Number(std::int64_t min, std::int64_t max) const
{
    if (!mValue.is_number())
        Fail(std::string("needs a number, not ") + mValue.type_name());
    const double number = mValue.get<double>();
    if (number < static_cast<double>(min) || number > static_cast<double>(max))
        FailOutside(min, max);
    return number;
}

bool SimJsonField::Flag() const
{
    if (!mValue.is_boolean())
        Fail(std::string("needs true or false, not ") + mValue.type_name());
    return mValue.get<bool>();
}

std::string SimJsonField::Text(std::size_t maxLength) const
{
    if (!mValue.is_string())
        Fail(std::string("needs a text, not ") + mValue.type_name());
    const auto& text = mValue.get_ref<const std::string&>();
    if (text.size() > maxLength)
        Fail("is " + std::to_string(text.size()) + " bytes long, at most " + std::to_string(maxLength) +
             " are allowed");
    return text;
}

std::int64_t SimJsonField::Integer(const char* key, std::int64_t min, std::int64_t max,
                                   std::int64_t fallback) const
{
    // The fallback stands in only for an absent key: a null or a wrongly typed value still fails.
    // The fallback itself is not checked against min and max.
    return Has(key) ? Member(key).Integer(min, max) : fallback;
}

double SimJsonField::Number(const char* key, std::int64_t min, std::int64_t max, double fallback) const
{
    return Has(key) ? Member(key).Number(min, max) : fallback;
}

bool SimJsonField::Flag(const char* key, bool fallback) const
{
    return Has(key) ? Member(key).Flag() : fallback;
}

std::string SimJsonField::Text(const char* key, std::size_t maxLength, const std::string& fallback) const
{
    return Has(key) ? Member(key).Text(maxLength) : fallback;
}

void SimJsonField::FailOutside(std::int64_t min, std::int64_t max) const
{
    Fail(mValue.dump() + " is outside " + std::to_string(min) + " ... " + std::to_string(max));
}

void SimJsonField::Fail(const std::string& problem) const
{
    throw SimUnitsError(mPath.empty() ? "the file " + problem : mPath + ": " + problem);
}

}  // namespace Velmara::Simulator
