#include "httpapi/src/framework/ContentType.h"
#include "httpapi/src/framework/JsonValues.h"
#include "httpapi/src/service/ErrorReplies.h"
#include "httpapi/src/service/RequestParts.h"
#include "httpapi/src/service/TessaroHttpApiV1.h"
#include "server/api/IRequest.h"
#include "server/api/IResponse.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Velmara::httpweld {
namespace {

using nlohmann::json;

// A body the handler cannot use: answered 400 "Request Body Parsing Failed".
class BodyRejected : public std::runtime_error {
public:
    BodyRejected() : std::runtime_error("request body rejected") {}
};

TessaroHttpApiV1& Api(IService* service)
{
    return static_cast<TessaroHttpApiV1&>(*static_cast<BaseService*>(service));
}

RequestSubject SubjectOf(IService* service, IRequest& request)
{
    return {Api(service).Registry(), TargetOf(request), ResourcePathOf(request)};
}

// Runs a handler's work after the content-type check; no exception leaves a handler.
template <typename Work>
void Serve(IService* service, IRequest* request, IResponse* response, Work work)
{
    try {
        if (!HasJsonContentType(*request)) {
            ReplyOutcome(Status::InvalidContentType, *response, SubjectOf(service, *request));
            return;
        }
        work(*request, *response);
    } catch (const BodyRejected&) {
        ReplyOutcome(Status::RequestBodyParsingFailed, *response, SubjectOf(service, *request));
    } catch (...) {
        try {
            ReplyOutcome(Status::UnexpectedError, *response, SubjectOf(service, *request));
        } catch (...) {
            ReplyStatus(Status::UnexpectedError, *response);
        }
    }
}

// The parsed body, or nothing after answering why there is none.
std::optional<json> RequireBody(IService* service, IRequest& request, IResponse& response)
{
    auto parsed = ParseBody(request);
    if (const Status* status = std::get_if<Status>(&parsed)) {
        ReplyOutcome(*status, response, SubjectOf(service, request));
        return std::nullopt;
    }
    return std::move(std::get<json>(parsed));
}

// The value of a body member; a value the converter cannot take rejects the body.
ResourceValue BodyValue(const json& value, const Converter* converter)
{
    try {
        return JsonToValue(value, converter);
    } catch (const std::exception&) {
        throw BodyRejected();
    }
}

// Runs the write of a body's first member (in name order); other bodies are rejected.
template <typename Write>
void WriteFirstMember(IService* service, IRequest* request, IResponse* response, Write write)
{
    Serve(service, request, response, [&](IRequest& in, IResponse& out) {
        const auto body = RequireBody(service, in, out);
        if (!body)
            return;
        if (!body->is_object() || body->empty())
            throw BodyRejected();
        write(Api(service), in, body->begin().key(), body->begin().value(), out);
    });
}

// Statuses of one collection write: the first decides unless a later error differs from it.
std::optional<Status> MergeCollectionStatus(std::optional<Status> merged, Status next)
{
    if (!merged)
        return next;
    if (next == Status::Ok || next == Status::Ignored || *merged == Status::UnexpectedError)
        return merged;
    if (*merged == Status::Ok || *merged == next)
        return next;
    return Status::UnexpectedError;
}

// The first write of a tree that failed: its path and status.
struct FailedWrite {
    std::string path{};
    Status status = Status::Ok;
};

Status SetTree(TessaroHttpApiV1& api, const std::string& target, const std::string& base, const json& value,
               FailedWrite& failed)
{
    if (value.is_null() || value.empty())
        return Status::Ok;
    if (!value.is_object())
        throw BodyRejected();
    std::optional<Status> merged = Status::Ok;
    for (const auto& [name, member] : value.items()) {
        const std::string path = base + "/" + name;
        Status status;
        if (member.is_object()) {
            status = SetTree(api, target, path, member, failed);
        } else {
            ResourceValue out;
            status = api.Registry().SetValue(target, path, BodyValue(member, api.FindConverter(path)), out);
            if (failed.path.empty() && status != Status::Ok && status != Status::Ignored)
                failed = {path, status};
        }
        merged = MergeCollectionStatus(merged, status);
    }
    return *merged;
}

// Answers an object with one member holding the value.
void ReplyMember(IResponse& response, const std::string& name, const ResourceValue& value,
                 const Converter* converter)
{
    json answer = json::object();
    ValueToJson(answer[name], value, converter);
    ReplyJson(response, answer);
}

// A collection with nothing to show: no unit, a unit of a model the API does not serve, or a
// group the unit's model lacks.
Status MissingCollectionStatus(const StateObserverRegistry& registry, const std::string& target)
{
    const std::string serial = registry.ReadSerial(target);
    const auto productId = serial.empty() ? std::nullopt : registry.ProductIdOf(serial);
    if (!productId)
        return Status::DeviceNotFound;
    if (registry.ServedSerials({serial}).empty())
        return Status::InvalidDevice;
    return Status::NotAvailable;
}

void Options(IResponse& response, const char* methods)
{
    response.SetStatus(200, nullptr);
    response.AddHeader("Access-Control-Allow-Methods", methods);
    response.AddHeader("Access-Control-Allow-Headers", "content-type");
}

}  // namespace

void TessaroHttpApiV1::GetResource(IService* service, IRequest* request, IResponse* response)
{
    Serve(service, request, response, [&](IRequest& in, IResponse& out) {
        TessaroHttpApiV1& api = Api(service);
        const std::string path = ResourcePathOf(in);
        ResourceValue value;
        const Status status = api.Registry().GetValue(TargetOf(in), path, value);
        ReplyOutcome(status, out, SubjectOf(service, in));
        if (status == Status::Ok)
            ReplyMember(out, LastSegment(path), value, api.FindConverter(path));
    });
}

void TessaroHttpApiV1::GetCollection(IService* service, IRequest* request, IResponse* response)
{
    Serve(service, request, response, [&](IRequest& in, IResponse& out) {
        TessaroHttpApiV1& api = Api(service);
        const std::string path = ResourcePathOf(in);
        const std::string target = TargetOf(in);
        const std::string below = path + "/";
        const ResourceTable& table = api.Registry().TableOf(target);
        json document;
        // A member the unit cannot give now (not available on this model or setting, past the
        // read budget) reads as null and leaves the others their answer.
        std::optional<Status> firstStatus;
        bool anyRead = false;
        bool first = true;
        for (auto child = table.FindChildren(path);
             child != table.ResourcePaths().end() && child->starts_with(below); ++child, first = false) {
            ResourceValue value;
            const Status status = api.Registry().GetValue(target, *child, value);
            if (first && status == Status::TooManyRequests) {
                ReplyOutcome(status, out, SubjectOf(service, in));
                return;
            }
            if (status == Status::NoValue)
                continue;
            firstStatus = firstStatus.value_or(status);
            anyRead = anyRead || status == Status::Ok || status == Status::Ignored;
            ValueToJson(JsonAtUri(document, *child), value, api.FindConverter(*child));
        }
        if (document.is_null()) {
            ReplyOutcome(MissingCollectionStatus(api.Registry(), target), out, SubjectOf(service, in));
            return;
        }
        Status status = anyRead ? Status::Ok : firstStatus.value_or(Status::UnexpectedError);
        if (status == Status::TooManyRequests)
            status = Status::Ok;
        const json* node = &document;
        std::size_t start = 1;
        for (std::size_t slash = path.find('/', start); slash != std::string::npos;
             start = slash + 1, slash = path.find('/', start))
            if (slash > start)
                node = &node->at(path.substr(start, slash - start));
        ReplyStatus(status, out);
        ReplyJson(out, *node);
    });
}

void TessaroHttpApiV1::PutResource(IService* service, IRequest* request, IResponse* response)
{
    WriteFirstMember(
        service, request, response,
        [](TessaroHttpApiV1& api, IRequest& in, const std::string& name, const json& value, IResponse& out) {
            const std::string path = ResourcePathOf(in) + "/" + name;
            const Converter* converter = api.FindConverter(path);
            ResourceValue result;
            const Status status =
                api.Registry().SetValue(TargetOf(in), path, BodyValue(value, converter), result);
            ReplyOutcome(status, out, {api.Registry(), TargetOf(in), path, true});
            if (status == Status::Ok || status == Status::Ignored)
                ReplyMember(out, name, result, converter);
        });
}

void TessaroHttpApiV1::PostResources(IService* service, IRequest* request, IResponse* response)
{
    Serve(service, request, response, [&](IRequest& in, IResponse& out) {
        const auto body = RequireBody(service, in, out);
        if (!body)
            return;
        FailedWrite failed;
        const Status status = SetTree(Api(service), TargetOf(in), ResourcePathOf(in), *body, failed);
        // The message is about the member that failed when its status is the answer's.
        const std::string path = failed.status == status ? failed.path : ResourcePathOf(in);
        ReplyOutcome(status, out, {Api(service).Registry(), TargetOf(in), path, true});
        if (status == Status::Ok || status == Status::Ignored)
            ReplyJson(out, *body);
    });
}

void TessaroHttpApiV1::PostAction(IService* service, IRequest* request, IResponse* response)
{
    WriteFirstMember(service, request, response,
                     [](TessaroHttpApiV1& api, IRequest& in, const std::string& action, const json& value,
                        IResponse& out) {
                         const std::string path = ResourcePathOf(in);
                         const Converter* converter = api.FindConverter(path);
                         ResourceValue result;
                         const Status status = api.Registry().Action(TargetOf(in), path, action,
                                                                     BodyValue(value, converter), result);
                         ReplyOutcome(status, out, {api.Registry(), TargetOf(in), path + "/" + action, true});
                         if (status == Status::Ok)
                             ReplyMember(out, LastSegment(path), result, converter);
                     });
}

void TessaroHttpApiV1::PostPreset(IService* service, IRequest* request, IResponse* response)
{
    Serve(service, request, response, [&](IRequest& in, IResponse& out) {
        const auto body = RequireBody(service, in, out);
        if (!body)
            return;
        TessaroHttpApiV1& api = Api(service);
        const std::string path = ResourcePathOf(in);
        const std::string target = TargetOf(in);
        const bool isObject = body->is_object();
        const bool saved = isObject && body->contains("saved") && (*body)["saved"] == json(true);
        std::string written = path;
        const auto write = [&](const std::string& resource, const ResourceValue& value) {
            ResourceValue result;
            written = path + "/" + resource;
            return api.Registry().SetValue(target, written, value, result);
        };
        Status status = Status::Ok;
        if (isObject && body->contains("names")) {
            ReplyOutcome(Status::ReadOnlyResource, out, {api.Registry(), target, path + "/names"});
            return;
        }
        if (isObject && body->contains("name")) {
            if (body->contains("slot") || body->contains("saved")) {
                ReplyOutcome(Status::InvalidRequest, out, SubjectOf(service, in),
                             "\"name\" cannot be combined with \"slot\" or \"saved\" in one request.");
                return;
            }
            status = write("name", BodyValue((*body)["name"], nullptr));
        } else if (isObject && body->contains("slot")) {
            status = write(saved ? "save_to" : "slot", BodyValue((*body)["slot"], nullptr));
        } else if (saved) {
            status = write("saved", true);
        }
        if (status == Status::Ignored)
            status = Status::Ok;
        ReplyOutcome(status, out, {api.Registry(), target, written, true});
        if (status == Status::Ok)
            ReplyJson(out, *body);
    });
}

void TessaroHttpApiV1::OptionsGetPost(IService*, IRequest*, IResponse* response)
{
    Options(*response, "GET, POST, OPTIONS");
}

void TessaroHttpApiV1::OptionsGetPutPost(IService*, IRequest*, IResponse* response)
{
    Options(*response, "GET, PUT, POST, OPTIONS");
}

}  // namespace Velmara::httpweld
