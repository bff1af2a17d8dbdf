#include "server/src/RouteTable.h"

#include <mutex>

namespace Velmara::Companion {
namespace {

std::string EscapeForRegex(const std::string& text)
{
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string escaped;
    for (const char c : text) {
        if (special.find(c) != std::string::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

RoutePattern::RoutePattern(std::string text, const std::string& expression, std::vector<std::string> names)
    : mText(std::move(text)), mExpression(expression), mNames(std::move(names))
{}

RoutePattern RoutePattern::FromServant(const std::string& pattern)
{
    if (pattern.find("/:") == std::string::npos)
        return RoutePattern(pattern, pattern, {});
    std::string expression;
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t slash = pattern.find('/', start);
        if (slash == std::string::npos)
            slash = pattern.size();
        const std::string segment = pattern.substr(start, slash - start);
        if (!segment.empty() && segment.front() == ':') {
            names.push_back(segment.substr(1));
            expression += "([^/]+)";
        } else {
            expression += EscapeForRegex(segment);
        }
        if (slash < pattern.size())
            expression += '/';
        start = slash + 1;
    }
    return RoutePattern(pattern, expression, std::move(names));
}

RoutePattern RoutePattern::Literal(const std::string& path)
{
    return RoutePattern(path, EscapeForRegex(path), {});
}

bool RoutePattern::Match(const std::string& path, PathParams& params) const
{
    std::smatch match;
    if (!std::regex_match(path, match, mExpression))
        return false;
    params.clear();
    for (std::size_t i = 0; i < mNames.size() && i + 1 < match.size(); ++i)
        params.emplace(mNames[i], match[i + 1].str());
    return true;
}

void RouteTable::Add(HttpMethod method, RoutePattern pattern, RouteAction action, const void* owner)
{
    auto route = std::make_shared<const Route>(Route{method, std::move(pattern), std::move(action), owner});
    std::unique_lock lock(mMutex);
    for (auto& existing : mRoutes) {
        if (existing->owner == nullptr && existing->method == method &&
            existing->pattern.Text() == route->pattern.Text()) {
            existing = std::move(route);
            return;
        }
    }
    mRoutes.push_back(std::move(route));
}

void RouteTable::Retire(HttpMethod method, const std::string& patternText, const void* owner,
                        RouteAction action)
{
    std::unique_lock lock(mMutex);
    for (auto& existing : mRoutes) {
        if (existing->owner == owner && existing->method == method &&
            existing->pattern.Text() == patternText) {
            existing = std::make_shared<const Route>(Route{method, existing->pattern, action, nullptr});
        }
    }
}

std::optional<RouteTable::Found> RouteTable::Find(HttpMethod method, const std::string& path) const
{
    std::shared_lock lock(mMutex);
    PathParams params;
    for (const auto& route : mRoutes) {
        if (route->method == method && route->pattern.Match(path, params))
            return Found{route->action, std::move(params)};
    }
    return std::nullopt;
}

}  // namespace Velmara::Companion
