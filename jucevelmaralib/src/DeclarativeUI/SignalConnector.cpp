#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"

#include <algorithm>
#include <optional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr char kBlank = ' ';

std::size_t FirstNonBlank(std::string_view text, std::size_t from)
{
    return text.find_first_not_of(kBlank, from);
}

void LogUnknownSignalType()
{
    LOG_LOCATED(::ELogLevel::error, "description", "This signal type does not exist");
}

// Splits a list that ends in a non-blank; the error's message ending when it is malformed.
std::optional<std::string> SplitArguments(SignalConnector::Tokens& tokens, std::string_view text)
{
    if (text.back() == ',')
        return ": missing argument after last comma";
    std::size_t pos = FirstNonBlank(text, 0);
    while (pos != std::string_view::npos) {
        const char c = text[pos];
        if (c == ',')
            return ": missing argument before comma.";
        std::size_t next = 0;
        if (c == '\'' || c == '`') {
            const std::size_t closing = text.find(c, pos + 1);
            if (closing == std::string_view::npos)
                return std::string(": mismatched ") + c + " quote.";
            next = closing + 1;
        } else {
            next = std::min(text.find_first_of(" ,", pos + 1), text.size());
        }
        const std::string_view token = text.substr(pos, next - pos);
        tokens.push_back(token);
        const std::size_t after = FirstNonBlank(text, next);
        if (after == std::string_view::npos)
            break;
        if (text[after] != ',')
            return ": missing comma after " + std::string(token);
        pos = FirstNonBlank(text, after + 1);
    }
    return std::nullopt;
}

}  // namespace

SignalConnector::SignalConnector(Signals* source, Slots* destination, const ISignalAdapters& adapters)
    : mSource(source), mDestination(destination), mAdapters(&adapters)
{}

bool SignalConnector::Connect(const std::string& signalName, const std::string& slotText)
{
    if (!slotText.empty() && slotText.back() == ')')
        return ConnectWithAdapter(signalName, slotText);
    SignalSlotEntry signal;
    SignalSlotEntry slot;
    if (!CheckConnection(signalName, slotText, signal, slot))
        return false;
    const std::optional<bool> connected =
        DispatchOnSignature(signal.kind, [&]<typename Sig>(std::type_identity<Sig>) {
            const std::function<Sig>* function = SlotFunction<Sig>(slot);
            return function && Connect<Sig>(mSource, mDestination, signal, signalName, slotText, *function);
        });
    if (!connected)
        LogUnknownSignalType();
    return connected.value_or(false);
}

bool SignalConnector::FindSignal(SignalSlotEntry& signal, const std::string& signalName) const
{
    if (mSource && mSource->GetSignal(signal, signalName))
        return true;
    LOG_LOCATED(::ELogLevel::error, "description", "The signal ", signalName,
                " does not exist in this component");
    return false;
}

bool SignalConnector::FindSlot(SignalSlotEntry& slot, const std::string& slotName) const
{
    if (mDestination && mDestination->GetSlot(slot, slotName))
        return true;
    LOG_LOCATED(::ELogLevel::error, "description", "The slot ", slotName,
                " does not exist in this component");
    return false;
}

bool SignalConnector::CheckConnection(const std::string& signalName, const std::string& slotName,
                                      SignalSlotEntry& signal, SignalSlotEntry& slot)
{
    if (!FindSignal(signal, signalName))
        return false;
    if (!FindSlot(slot, slotName))
        return false;
    if (signal.kind == slot.kind)
        return true;
    LOG_LOCATED(::ELogLevel::error, "description", "The signal type ", SignatureKindName(signal.kind),
                " is not compatible with the slot type ", SignatureKindName(slot.kind));
    return false;
}

bool SignalConnector::ConnectWithAdapter(const std::string& signalName, const std::string& slotText)
{
    const std::size_t open = slotText.find('(');
    if (open == std::string::npos) {
        LOG_ERROR("description", " Bad slot name '", slotText, "' : Missing parenthesis.");
        return false;
    }
    const std::string slotName = slotText.substr(0, open);
    const std::string_view arguments =
        std::string_view(slotText).substr(open + 1, slotText.size() - open - 2);
    SignalSlotEntry signal;
    if (!FindSignal(signal, signalName))
        return false;
    SignalSlotEntry slot;
    if (!FindSlot(slot, slotName))
        return false;
    if (signal.kind < 0 || signal.kind >= kSignatureKindCount || signal.kind == e_void_bytes) {
        LogUnknownSignalType();
        return false;
    }
    return mAdapters->ConnectAdapted(AdaptedConnection{*this, signal, slot, signalName, arguments, slotText});
}

bool SignalConnector::TokenizeAdapterArgs(Tokens& tokens, std::string_view arguments,
                                          std::string_view slotName)
{
    const std::size_t last = arguments.find_last_not_of(kBlank);
    if (last == std::string_view::npos)
        return true;
    const std::string_view text = arguments.substr(0, last + 1);
    const std::optional<std::string> error = SplitArguments(tokens, text);
    if (!error)
        return true;
    LOG_LOCATED(::ELogLevel::error, "description", "Bad argument list: ", slotName, "(", text, ")", *error);
    return false;
}

ConnectionKey SignalConnector::KeyOf(const std::string& signalName, const std::string& slotText) const
{
    return ConnectionKey{mSource, signalName, mDestination, slotText};
}

bool SignalConnector::Disconnect(const std::string& signalName, const std::string& slotText)
{
    return KeyOf(signalName, slotText).Disconnect();
}

bool SignalConnector::IsConnected(const std::string& signalName, const std::string& slotText) const
{
    return mSource && mSource->FindConnection(KeyOf(signalName, slotText)) != nullptr;
}

bool ConnectionKey::Disconnect() const
{
    if (!source)
        return false;
    boost::signals2::connection* stored = source->FindConnection(*this);
    if (!stored) {
        Velmara::LogError("internal",
                          "[SignalConnector::Disconnect] connection does not exist " + signalName);
        return false;
    }
    stored->disconnect();
    source->EraseConnection(*this);
    if (destination)
        destination->UnregisterConnection(source);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
