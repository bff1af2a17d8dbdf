#pragma once

#include "server/api/CompanionTypes.h"
#include "server/src/Request.h"

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Velmara::Companion {

// The path pattern of a route. A pattern with ':name' segments matches segment by segment and
// binds each such segment; any other pattern is a regular expression over the whole path, which
// is compared as text when it has no special character.
class RoutePattern {
public:
    static RoutePattern FromServant(const std::string& pattern);
    // A fixed path, matched exactly.
    static RoutePattern Literal(const std::string& path);

    bool Match(const std::string& path, PathParams& params) const;
    const std::string& Text() const { return mText; }

private:
    enum class Kind { Exact, Segments, Expression };

    RoutePattern(std::string text, Kind kind);
    bool MatchSegments(std::string_view path, PathParams& params) const;

    std::string mText;
    Kind mKind;
    std::vector<std::string> mSegments;  // Segments: the pattern's, split at '/'
    std::regex mExpression;              // Expression
};

using RouteAction = std::function<void(const httplib::Request&, httplib::Response&, const PathParams&)>;

// The routes of all method kinds, in installation order. Lookups and changes may come from any
// thread; a found action is run outside the table's lock.
class RouteTable {
public:
    struct Found {
        RouteAction action;
        PathParams params;
    };

    // Appends a route, or revives a retired route with the same method and pattern text.
    void Add(HttpMethod method, RoutePattern pattern, RouteAction action, const void* owner);
    // Makes the owner's route with this method and pattern text answer with the given action.
    void Retire(HttpMethod method, const std::string& patternText, const void* owner, RouteAction action);
    std::optional<Found> Find(HttpMethod method, const std::string& path) const;

private:
    struct Route {
        HttpMethod method;
        RoutePattern pattern;
        RouteAction action;
        const void* owner;  // null once retired
    };

    mutable std::shared_mutex mMutex;
    std::vector<std::shared_ptr<const Route>> mRoutes;
};

}  // namespace Velmara::Companion
