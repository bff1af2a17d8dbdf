#include "server/src/RouteTable.h"

#include <mutex>

namespace Velmara::Companion {
namespace {

bool HasRegexSpecial(std::string_view text)
{
    return text.find_first_of(R"(\^$.|?*+()[]{})") != std::string_view::npos;
}

std::vector<std::string> SplitAtSlashes(std::string_view text)
{
    std::vector<std::string> segments;
    for (std::size_t start = 0;;) {
        const std::size_t slash = text.find('/', start);
        segments.emplace_back(text.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

}  // namespace

RoutePattern::RoutePattern(std::string text, Kind kind) : mText(std::move(text)), mKind(kind)
{
    if (mKind == Kind::Segments)
        mSegments = SplitAtSlashes(mText);
    else if (mKind == Kind::Expression)
        mExpression = std::regex(mText);
}

RoutePattern RoutePattern::FromServant(const std::string& pattern)
{
    if (pattern.find("/:") != std::string::npos)
        return RoutePattern(pattern, Kind::Segments);
    return RoutePattern(pattern, HasRegexSpecial(pattern) ? Kind::Expression : Kind::Exact);
}

RoutePattern RoutePattern::Literal(const std::string& path)
{
    return RoutePattern(path, Kind::Exact);
}

bool RoutePattern::Match(const std::string& path, PathParams& params) const
{
    switch (mKind) {
        case Kind::Exact:
            params.clear();
            return path == mText;
        case Kind::Segments:
            return MatchSegments(path, params);
        case Kind::Expression:
            if (!std::regex_match(path, mExpression))
                return false;
            params.clear();
            return true;
    }
    return false;
}

// Fixed segments match themselves, ':name' segments any text without '/' but the empty one.
bool RoutePattern::MatchSegments(std::string_view path, PathParams& params) const
{
    PathParams bound;
    std::size_t start = 0;
    for (std::size_t index = 0; index < mSegments.size(); ++index) {
        if (start > path.size())
            return false;
        const std::size_t found = path.find('/', start);
        const std::size_t end = found == std::string_view::npos ? path.size() : found;
        if ((index + 1 == mSegments.size()) != (end == path.size()))
            return false;
        const std::string_view segment = path.substr(start, end - start);
        const std::string& expected = mSegments[index];
        if (expected.starts_with(':')) {
            if (segment.empty())
                return false;
            bound.emplace(expected.substr(1), segment);
        } else if (segment != expected) {
            return false;
        }
        start = end + 1;
    }
    params = std::move(bound);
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
