/*
 * Turns a comma-separated list into the set of origins that responses announce. SetOrigins resets
 * the policy and lets ParseOrigins fill mOrigins, which Apply and Allows then read. No lock guards
 * this state, so a change must not overlap with its use on another thread.
 */
#include "server/src/CorsPolicy.h"

#include "server/api/IResponse.h"
#include "server/common/Exception.h"
#include "server/common/Url.h"

#include <new>

namespace Velmara::Companion {
namespace {

constexpr const char* kCategory = "CorsPolicy";
constexpr const char* kAllowOrigin = "Access-Control-Allow-Origin";

}  // namespace

Result CorsPolicy::SetOrigins(const char* list)
{
    try {
        // The reset comes before the list is looked at, so each call replaces the earlier origins
        // and also undoes MakePermissive.
        mOrigins.clear();
        mRestrictive = true;
        if (list == nullptr)
            return Result::Ok;
        const std::string text = list;
        if (text == "*") {
            mLog.Write(LogSink::Severity::Warning, kCategory,
                       "Permissive policy not allowed in Release mode. Force switch to "
                       "restrictive policy.");
            return Result::Ok;
        }
        return ParseOrigins(text);
    } catch (const std::bad_alloc&) {
        mOrigins.clear();
        mLog.Write(LogSink::Severity::Critical, kCategory, "Bad allocation.");
        return Result::AllocationFailure;
    } catch (...) {
        mOrigins.clear();
        return Result::UnexpectedException;
    }
}

Result CorsPolicy::ParseOrigins(const std::string& list)
{
    std::size_t start = 0;
    // A list ending in a comma leaves start equal to the size, which yields one empty item; after
    // the last item start is size + 1 and the loop ends.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string item = list.substr(start, comma - start);
        start = comma + 1;
        if (item.empty())
            continue;
        // The Url is built only to validate; the item is stored exactly as written.
        try {
            (void)Url(item);
        } catch (const InvalidArgument& error) {
            mOrigins.clear();
            mLog.Write(LogSink::Severity::Error, kCategory, "Invalid policy argument. ", item,
                       " is invalid: ", error.Message());
            return Result::InvalidArgument;
        }
        mOrigins.insert(item);
    }
    return Result::Ok;
}

void CorsPolicy::MakePermissive()
{
    mOrigins.clear();
    mRestrictive = false;
}

void CorsPolicy::Apply(IResponse& response) const
{
    const auto add = [&](const char* value) {
        if (response.AddHeader(kAllowOrigin, value) != ToCode(Result::Ok))
            mLog.Write(LogSink::Severity::Critical, kCategory, "Call to IResponse::AddHeader failed.");
    };
    if (!mRestrictive) {
        add("*");
        return;
    }
    for (const std::string& origin : mOrigins)
        add(origin.c_str());
}

bool CorsPolicy::Allows(const std::string& origin) const
{
    // Compares exact text and ignores the mode: after MakePermissive the set is empty and this is
    // false, so callers need IsRestrictive too.
    return mOrigins.contains(origin);
}

}  // namespace Velmara::Companion
