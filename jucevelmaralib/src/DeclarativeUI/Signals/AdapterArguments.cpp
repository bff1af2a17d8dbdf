#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterArguments.h"

#include "basictools/log/CLog.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kCategory = "description";

// The standard conversions' failures, with texts of our own whatever the library says.
template <typename T, typename Convert>
bool ConvertNumber(T& value, const ArgumentSite& site, const char* typeName, const char* function,
                   Convert convert)
{
    std::string failure;
    try {
        value = convert(std::string(site.token));
        return true;
    } catch (const std::invalid_argument&) {
        failure = std::string("invalid ") + function + " argument";
    } catch (const std::out_of_range&) {
        failure = std::string(function) + " argument out of range";
    }
    LOG_ERROR(kCategory, "Bad value '", site.token, "' for argument ", site.position, " of slot ",
              site.slotName, ". Expected a ", typeName, ".\n(exception: ", failure, ")");
    return false;
}

}  // namespace

std::optional<bool> ResolveSignalReference(int& sourceIndex, std::span<const ArgumentType> signalArguments,
                                           ArgumentType slotArgument, const ArgumentSite& site)
{
    const std::string_view token = site.token;
    if (token.size() != 2 || token[0] != '$' || token[1] < '1' || token[1] > '3')
        return std::nullopt;
    const int number = token[1] - '0';
    const int count = static_cast<int>(signalArguments.size());
    if (number > count) {
        LOG_ERROR(kCategory, "Can't connect argument ", token, " of signal ", site.signalName,
                  " to argument ", site.position, " of slot ", site.slotName, ": signal has ", count,
                  " arguments.");
        return false;
    }
    if (signalArguments[number - 1] != slotArgument) {
        LOG_ERROR(kCategory, "Can't connect argument ", token, " of signal ", site.signalName,
                  " to argument ", site.position, " of slot ", site.slotName, ": not the same type");
        return false;
    }
    sourceIndex = number;
    return true;
}

bool ConvertConstant(int& value, const ArgumentSite& site)
{
    return ConvertNumber(value, site, "int", "stoi", [](const std::string& text) { return std::stoi(text); });
}

bool ConvertConstant(float& value, const ArgumentSite& site)
{
    return ConvertNumber(value, site, "float", "stof",
                         [](const std::string& text) { return std::stof(text); });
}

bool ConvertConstant(double& value, const ArgumentSite& site)
{
    return ConvertNumber(value, site, "double", "stod",
                         [](const std::string& text) { return std::stod(text); });
}

bool ConvertConstant(std::string& value, const ArgumentSite& site)
{
    const std::string_view token = site.token;
    if (token.size() < 2 || (token.front() != '\'' && token.front() != '`') ||
        token.back() != token.front()) {
        LOG_ERROR(kCategory, "Bad value ", token, " for argument ", site.position, " of slot ", site.slotName,
                  ": Strings need to be between single quotes ' or back quotes `.");
        return false;
    }
    value.assign(token.substr(1, token.size() - 2));
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
