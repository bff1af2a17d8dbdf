#include "server/src/Response.h"

#include "server/api/CompanionTypes.h"

#include <httplib.h>

#include <cstring>
#include <new>

namespace Velmara::Companion {
namespace {

template <typename Body>
std::int32_t Guarded(Body body)
{
    try {
        return body() ? ToCode(Result::Ok) : ToCode(Result::UnexpectedException);
    } catch (const std::bad_alloc&) {
        return ToCode(Result::AllocationFailure);
    } catch (...) {
        return ToCode(Result::UnexpectedException);
    }
}

}  // namespace

bool IsValidHeaderText(const char* text)
{
    if (text == nullptr)
        return false;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f)
            return false;
    }
    return true;
}

std::int32_t Response::SetStatus(std::int32_t status, const char* reason)
{
    return Guarded([&] {
        if (reason != nullptr && !IsValidHeaderText(reason))
            return false;
        mResponse.status = status;
        mResponse.reason = reason != nullptr ? reason : "";
        return true;
    });
}

std::int32_t Response::SetContent(const char* data, const char* contentType, std::uint32_t length)
{
    return Guarded([&] {
        if (data == nullptr)
            return false;
        const std::size_t size = length != 0 ? length : std::strlen(data);
        mResponse.body.assign(data, size);
        mResponse.headers.erase("Content-Type");
        if (IsValidHeaderText(contentType))
            mResponse.headers.emplace("Content-Type", contentType);
        return true;
    });
}

std::int32_t Response::AddHeader(const char* name, const char* value)
{
    return Guarded([&] {
        if (!IsValidHeaderText(name) || *name == '\0' || !IsValidHeaderText(value))
            return false;
        mResponse.headers.emplace(name, value);
        return true;
    });
}

}  // namespace Velmara::Companion
