/*
 * Answers a handler's questions with pointers into the wrapped request, null standing for a
 * missing entry. An empty body or path is null too, while a parameter or header that is present
 * but empty gives "".
 */
#include "server/src/Request.h"

#include <httplib.h>

namespace Velmara::Companion {
namespace {

const char* NullWhenEmpty(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

// The value of the first entry of that key in a multimap, or null.
template <typename Map>
const char* FirstValue(const Map& map, const char* key)
{
    if (key == nullptr)
        return nullptr;
    // lower_bound lands on the first entry not less than the key; key_comp then tells an equal key
    // from a greater one.
    const auto found = map.lower_bound(key);
    if (found == map.end() || map.key_comp()(key, found->first))
        return nullptr;
    return found->second.c_str();
}

}  // namespace

const char* Request::GetBody()
{
    return NullWhenEmpty(mRequest.body);
}

const char* Request::GetPath()
{
    return NullWhenEmpty(mRequest.path);
}

const char* Request::GetPathParam(const char* name)
{
    return FirstValue(mPathParams, name);
}

const char* Request::GetParam(const char* name)
{
    // A look-up by std::string may allocate and throw; the handler gets null instead.
    try {
        return FirstValue(mRequest.params, name);
    } catch (...) {
        return nullptr;
    }
}

const char* Request::GetHeader(const char* name)
{
    try {
        return FirstValue(mRequest.headers, name);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace Velmara::Companion
