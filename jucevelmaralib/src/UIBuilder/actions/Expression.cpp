/*
 * Turns an XML element into a live formula whose variables are kept as numbers or as texts,
 * depending on the result type. Create gathers a Definition; the constructor seeds the variables,
 * registers the signal and slots and connects the sources it can find. onAllGUILoaded then reads
 * the parameters, hooks up linked expressions and connects the sources that were missing, so it
 * has to run after the actions exist. From then on the setters and UpdateViewFromModel store
 * values and trigger Evaluate, which sends the result to the signal first and to dependent
 * expressions second.
 */
#include "jucevelmaralib/src/UIBuilder/actions/Expression.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/math/ArithmeticExpression.h"
#include "basictools/stlutils/stlutils.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/ConnectorAttributes.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SShared;

namespace {

constexpr const char* kFileOrigin = "jucevelmaralib/src/actions/Expression";
constexpr const char* kCreateOrigin = "Velmara::JuceVelmaraLib::Expression::Create";
constexpr const char* kConstructorOrigin = "Velmara::JuceVelmaraLib::Expression::Expression";
constexpr const char* kConnectionOrigin = "Velmara::JuceVelmaraLib::Expression::CreateSignalConnection";

// Attributes with these names configure the action and are skipped as variables. Other attributes
// become variables, so x="1" defines an x that the formula can use.
constexpr std::array<std::string_view, 6> kReservedAttributes = {"evaluate", "type", "evaluate-on-change",
                                                                 "title",    "dest", "slot"};

// The match is case-sensitive: "int" is accepted, "Int" throws.
ExpressionType ParseType(const std::string& text)
{
    static const std::map<std::string, ExpressionType> kTypes = {{"bool", ExpressionType::Bool},
                                                                 {"int", ExpressionType::Int},
                                                                 {"double", ExpressionType::Double},
                                                                 {"string", ExpressionType::String}};
    const auto found = kTypes.find(text);
    if (found == kTypes.end())
        throw CException("[Expression] Invalid type " + text, kCreateOrigin, __LINE__);
    return found->second;
}

// Fixed notation, so 0.5 becomes "0.500000". String expressions compare these texts, so numbers
// that print alike count as equal.
std::string SixDecimals(double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%f", value);
    return text.data();
}

// The name between a marker and the first ")" of the value; nothing when the value has no marker.
std::optional<std::string> MarkedName(const std::string& value, std::string_view marker)
{
    // For "normVal(7)" the marker is at 0, begin is 8 and close is 9, which gives "7".
    const std::size_t at = value.find(marker);
    const std::size_t close = value.find(')');
    if (at == std::string::npos || close == std::string::npos)
        return std::nullopt;
    const std::size_t begin = at + marker.size();
    // "normVal()" still counts as marked and gives an empty name. The comparison also keeps the
    // unsigned subtraction from wrapping when the first ")" comes before the end of the marker.
    return close > begin ? value.substr(begin, close - begin) : std::string();
}

// Toward zero, held inside the int range (NaN gives 0).
int TruncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined behaviour. -3.5 gives -3.
    if (truncated <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (truncated >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

std::vector<int> ParamIdsOf(const std::map<std::string, Expression::ParameterBinding>& bindings)
{
    std::vector<int> ids;
    for (const auto& [variable, binding] : bindings)
        ids.push_back(binding.paramId);
    return ids;
}

// The attributes that define variables: parameter bindings, links to expressions and constants.
void ReadAttributeVariables(XmlNode& node, const std::string& title, SShared& context,
                            Expression::Definition& definition)
{
    const bool textMode = definition.type == ExpressionType::String;
    for (XmlAttribute* attribute = node.first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
        const std::string name(NameOf(*attribute));
        if (std::find(kReservedAttributes.begin(), kReservedAttributes.end(), name) !=
            kReservedAttributes.end())
            continue;
        const std::string value = context.ResolveConstants(ValueOf(*attribute));
        using Kind = Expression::BindingKind;
        std::optional<std::pair<Kind, std::string>> binding;
        // The first marker found decides the kind. dataVal is recognised in string expressions
        // alone; in a numeric one the value falls through to the branches below.
        if (auto normalised = MarkedName(value, "normVal("))
            binding = {Kind::Normalised, *normalised};
        else if (auto mapped = MarkedName(value, "mappedVal("))
            binding = {Kind::Mapped, *mapped};
        else if (auto data = textMode ? MarkedName(value, "dataVal(") : std::nullopt)
            binding = {Kind::Data, *data};
        if (binding) {
            const auto paramId = static_cast<int>(context.GetParamIdByName(binding->second, title));
            if (paramId == -1)
                throw CException("[Expression] Unknown parameter in attribute" + value, kCreateOrigin,
                                 __LINE__);
            definition.bindings[name] = {paramId, binding->first};
        } else if (auto link = MarkedName(value, "exprVal(")) {
            // A link gives the variable neither an initial value nor slots; its first value is the
            // result the source sends after loading. A child element of the same name can supply
            // both.
            definition.links.push_back({*link, name});
        } else {
            if (definition.arguments.contains(name))
                throw CException("attribute " + name + " is defined several times", kFileOrigin, __LINE__);
            ExpressionArgument argument;
            // A numeric constant keeps its fraction: the argument's type stays Int, but the
            // constructor copies the number unchanged into mNumbers.
            if (textMode) {
                argument.text = value;
                argument.type = ExpressionType::String;
            } else {
                argument.number =
                    DeclarativeUI::EvaluateExpression(&context.numericConstants, ValueOf(*attribute));
            }
            definition.arguments[name] = argument;
        }
    }
}

// The child elements that define variables with their type, default and source.
void ReadChildVariables(XmlNode& node, SShared& context, Expression::Definition& definition)
{
    const bool textMode = definition.type == ExpressionType::String;
    DeclarativeUI::ForEachChildNode(node, context, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
        const std::string name(NameOf(*child));
        ExpressionArgument argument;
        argument.type =
            ParseType(context.GetAttributeString(child, nullptr, "type", textMode ? "string" : "int"));
        if (argument.type == ExpressionType::String)
            argument.text = context.GetAttributeString(child, nullptr, "default", {});
        else
            argument.number = GetBoundedNumberAttribute(child, nullptr, "default", context.numericConstants,
                                                        0.0, std::numeric_limits<double>::max());
        argument.source = context.GetAttributeString(child, nullptr, "src", {});
        argument.signal = context.GetAttributeString(child, nullptr, "signal", {});
        // Throws for a name that is already a constant attribute or an earlier child. Bindings and
        // links are held elsewhere and do not clash, so b="exprVal(B)" together with a child b is
        // accepted.
        if (!definition.arguments.emplace(name, argument).second)
            throw CException(
                "Argument " + name + " is already defined. Remove it from the standard value attributes",
                kFileOrigin, __LINE__);
    });
}

}  // namespace

// The type is parsed before the variables because it decides whether their values are read as
// texts or numbers. Attributes come before children so that a constant declared in both places is
// caught.
std::unique_ptr<Expression> Expression::Create(XmlNode& node, const std::string& title, SShared& context)
{
    Definition definition;
    definition.text = DeclarativeUI::GetRequiredResolvedAttribute(context, "evaluate", &node,
                                                                  context.GetPredefinedStyleNode(&node));
    definition.type = ParseType(XMLUtils::GetRequiredStringAttribute(context, "type", &node, nullptr, title));
    ReadAttributeVariables(node, title, context, definition);
    ReadChildVariables(node, context, definition);
    auto expression = std::make_unique<Expression>(title, std::move(definition), context);
    // The constructor does not evaluate, so the flag can still be set here. Without the attribute
    // it stays true.
    if (const XmlAttribute* onChange = Attribute(node, "evaluate-on-change"))
        expression->mEvaluateOnChange = xml_tools::GetAttributeBool("expression", onChange);
    std::string slot;
    std::string destination;
    // Without slots to connect to, the expression still feeds its dependents. With them, a failed
    // connection ends the creation, for instance an int result sent to a slot that takes text.
    if (DeclarativeUI::Slots* slots = ReadSlotConnectorAttributes(context, node, slot, destination);
        slots && !DeclarativeUI::SignalConnector(expression.get(), slots).Connect("Result", slot))
        throw CException("Cannot connect expression (" + title + ") to slot " + slot + " for component (" +
                             destination + ")",
                         kFileOrigin, __LINE__);
    return expression;
}

// Base classes are initialised before members, so ParamIdsOf reads the bindings before they are
// moved into mBindings.
Expression::Expression(const std::string& title, Definition definition, SShared& context)
    : ActionRegistries(title),
      IViewControlled(context.controllerGenerator, ParamIdsOf(definition.bindings), this),
      ISmartComponentListener(title),
      mText(std::move(definition.text)),
      mType(definition.type),
      mBindings(std::move(definition.bindings)),
      mArguments(std::move(definition.arguments)),
      mLinks(std::move(definition.links)),
      mContext(&context)
{
    if (mType == ExpressionType::String)
        RegisterSignal("Result", &mTextResult);
    else if (mType == ExpressionType::Double)
        RegisterSignal("Result", &mDoubleResult);
    else
        RegisterSignal("Result", &mIntResult);
    for (const auto& [variable, binding] : mBindings) {
        const IParameterController* controller = GetParamController(binding.paramId);
        // A parameter without a controller passes both checks; RefreshBinding later skips it and
        // the variable keeps its initial zero.
        const bool isData = controller && controller->IsRawData();
        if (binding.kind == BindingKind::Data && !isData)
            throw CException("[Expression] Parameter " + variable +
                                 " has been defined as a data but is not actually a data.",
                             kConstructorOrigin, __LINE__);
        if (binding.kind != BindingKind::Data && isData)
            throw CException("[Expression] Parameter " + variable +
                                 " has been not defined as a data but is actually a data.",
                             kConstructorOrigin, __LINE__);
    }
    // A string expression holds numbers in printed form: 2.5 becomes "2.500000" for a double
    // argument and "2" for an int one.
    for (const auto& [variable, argument] : mArguments) {
        if (argument.type == ExpressionType::String)
            mTexts[variable] = argument.text;
        else if (IsTextMode())
            mTexts[variable] = argument.type == ExpressionType::Double
                                   ? SixDecimals(argument.number)
                                   : std::to_string(TruncatedInt(argument.number));
        else
            mNumbers[variable] = argument.number;
        RegisterArgumentSlots(variable);
    }
    RegisterSlot<void()>("Evaluate", [this] { Evaluate(); });
    // Bound variables start at zero so that the formula finds them before the parameter is read.
    // Running after the arguments, this replaces the default of a child with the same name.
    for (const auto& [variable, binding] : mBindings) {
        if (IsTextMode())
            mTexts[variable] = SixDecimals(0.0);
        else
            mNumbers[variable] = 0.0;
    }
    // The slots must be registered by now, since the connections lead to slots of this object.
    CreateSignalConnection(false);
}

Expression::~Expression() = default;

// The lambdas copy the variable name because they outlive this call. A variable v gets SetInt_v
// and SetDouble_v, and in a string expression SetString_v as well.
void Expression::RegisterArgumentSlots(const std::string& variable)
{
    RegisterSlot<void(int)>("SetInt_" + variable, [this, variable](int value) { SetInt(variable, value); });
    RegisterSlot<void(double)>("SetDouble_" + variable,
                               [this, variable](double value) { SetDouble(variable, value); });
    if (IsTextMode())
        RegisterSlot<void(DeclarativeUI::Signatures::String)>(
            "SetString_" + variable,
            [this, variable](const std::string& value) { SetString(variable, value); });
}

void Expression::CreateSignalConnection(bool mustExist)
{
    // The loop works on a local map because it refills mPendingArguments while it runs. The second
    // pass takes the waiting entries over, and the clear leaves the moved-from map in a known
    // state.
    const std::map<std::string, ExpressionArgument> arguments = mustExist ? std::move(mPendingArguments)
                                                                          : mArguments;
    mPendingArguments.clear();
    for (const auto& [variable, argument] : arguments) {
        if (argument.source.empty() || argument.signal.empty())
            continue;
        DeclarativeUI::Signals* source = nullptr;
        // Components are searched before actions, so a component hides an action with the same
        // name.
        if (const DeclarativeUI::RegisteredComponent* component =
                mContext->FindRegisteredComponent(argument.source))
            source = component->signals;
        else if (const auto action = mContext->listeners.find(argument.source);
                 action != mContext->listeners.end())
            source = action->second.signals;
        // A source may be declared later than this expression, so the first pass puts the argument
        // aside. In the second pass the GUI is complete and a missing name is an error.
        if (!source) {
            if (mustExist)
                throw CException(
                    "[Expression] no component nor action found under the name " + argument.source,
                    kConnectionOrigin, __LINE__);
            mPendingArguments[variable] = argument;
            continue;
        }
        std::string slot;
        if (argument.type == ExpressionType::Int)
            slot = "SetInt_" + variable;
        else if (argument.type == ExpressionType::Double)
            slot = "SetDouble_" + variable;
        else if (argument.type == ExpressionType::String)
            slot = "SetString_" + variable;
        else
            continue;
        if (!DeclarativeUI::SignalConnector(source, this).Connect(argument.signal, slot))
            throw CException(
                "[Expression] Cannot connect signal " + argument.signal + " from source " + argument.source,
                kConnectionOrigin, __LINE__);
    }
}

bool Expression::StoreNumber(const std::string& variable, double value, bool asInt)
{
    // asInt matters in this branch alone: 3 is stored as "3" or as "3.000000".
    if (IsTextMode())
        return StoreText(variable, asInt ? std::to_string(TruncatedInt(value)) : SixDecimals(value));
    // A variable seen for the first time counts as changed whatever its value, which lets a linked
    // variable without a default trigger its first evaluation.
    auto [entry, added] = mNumbers.try_emplace(variable, value);
    if (!added && entry->second == value)
        return false;
    entry->second = value;
    return true;
}

bool Expression::StoreText(const std::string& variable, const std::string& value)
{
    auto [entry, added] = mTexts.try_emplace(variable, value);
    if (!added && entry->second == value)
        return false;
    entry->second = value;
    return true;
}

void Expression::SetInt(const std::string& variable, int value)
{
    // The store comes first in the condition, so the value is kept even with automatic evaluation
    // off and a later Evaluate uses it.
    if (StoreNumber(variable, value, true) && mEvaluateOnChange)
        Evaluate();
}

void Expression::SetDouble(const std::string& variable, double value)
{
    if (StoreNumber(variable, value, false) && mEvaluateOnChange)
        Evaluate();
}

void Expression::SetString(const std::string& variable, const std::string& value)
{
    if (StoreText(variable, value) && mEvaluateOnChange)
        Evaluate();
}

// Copies the parameter's current value without evaluating, so that callers can refresh several
// variables and evaluate once.
void Expression::RefreshBinding(const std::string& variable, const ParameterBinding& binding)
{
    const IParameterController* controller = GetParamController(binding.paramId);
    if (!controller)
        return;
    switch (binding.kind) {
        case BindingKind::Normalised:
            StoreNumber(variable, controller->GetValue(), false);
            break;
        case BindingKind::Mapped:
            if (IsTextMode())
                StoreText(variable, controller->GetValueText());
            else if (controller->IsDiscrete())
                StoreNumber(variable, controller->GetDiscreteIndex(), true);
            else
                StoreNumber(variable, controller->GetMappedRange().ToValue(controller->GetValue()), false);
            break;
        case BindingKind::Data:
            StoreText(variable, controller->GetValueAsString());
            break;
    }
}

void Expression::UpdateViewFromModel(std::uint32_t paramId)
{
    // The loop goes on after a match because several variables may be bound to one parameter, for
    // instance one normalised and one mapped.
    for (const auto& [variable, binding] : mBindings)
        if (binding.paramId == static_cast<int>(paramId))
            RefreshBinding(variable, binding);
    // Unlike the setters, this evaluates even when the stored value is unchanged.
    if (mEvaluateOnChange)
        Evaluate();
}

void Expression::onAllGUILoaded()
{
    // Parameters are read first so that the evaluations started below already see them.
    for (const auto& [variable, binding] : mBindings)
        RefreshBinding(variable, binding);
    for (const Link& link : mLinks) {
        // The link is registered at the source, which keeps a plain pointer and does not own this
        // expression. An unknown title makes the lookup throw.
        auto* source = mContext->GetRequiredComponentListenerAs<Expression>(link.sourceTitle);
        source->mDependents.push_back({this, link.variable});
        // The source may have been evaluated before this link existed, so it runs again to deliver
        // its result.
        if (source->mEvaluateOnChange)
            source->Evaluate();
    }
    CreateSignalConnection(true);
    if (mEvaluateOnChange)
        Evaluate();
}

void Expression::Evaluate()
{
    // Reached when a result travels through dependents or connected slots back to this object. A
    // value that returned through a setter is already stored and is used by the next evaluation.
    if (mEvaluating) {
        LOG_ERROR("gui", "[Expression]", GetListenerName(), " feeds itself back while evaluating ", mText,
                  "; the loop is cut");
        return;
    }
    // The destructor clears the flag on an exception too; a flag left set would block later
    // evaluations.
    const struct EvaluationScope {
        explicit EvaluationScope(bool& flag) : evaluating(flag) { evaluating = true; }
        ~EvaluationScope() { evaluating = false; }
        bool& evaluating;
    } scope(mEvaluating);
    // The try also covers receivers of the signal: a standard exception from a connected slot is
    // logged here as an evaluation failure, and the dependents get no result.
    try {
        if (IsTextMode())
            EvaluateText();
        else
            EvaluateNumber();
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "[Expression]", GetListenerName(), "Failed to evaluate expression ", mText,
                  ". Error returned: ", error.what());
    }
}

void Expression::EvaluateText()
{
    const std::string result = stlutils::replace_constants(mText, mTexts);
    mTextResult(result);
    for (const Dependent& dependent : mDependents)
        dependent.expression->SetString(dependent.variable, result);
}

void Expression::EvaluateNumber()
{
    // Variables win over numeric constants of the same name. A name found in neither makes the
    // evaluation fail before anything has been sent.
    const double value =
        ArithmeticExpression(mText).Evaluate([this](std::string_view name) -> std::optional<double> {
            if (const auto found = mNumbers.find(std::string(name)); found != mNumbers.end())
                return found->second;
            if (const auto constant = mContext->numericConstants.Find(name);
                constant != mContext->numericConstants.end())
                return constant->second;
            return std::nullopt;
        });
    // Bool means greater than zero, so 0.5 gives 1 and -2 gives 0.
    if (mType == ExpressionType::Bool)
        mIntResult(value > 0 ? 1 : 0);
    else if (mType == ExpressionType::Int)
        mIntResult(TruncatedInt(value));
    else
        mDoubleResult(value);
    // Dependents get the formula's own value, not the converted signal value: a bool result of 0.5
    // sends 1 on the signal but reaches an int dependent as 0. The receiver's type picks the
    // setter, so a string dependent receives 2.5 as "2".
    for (const Dependent& dependent : mDependents) {
        if (dependent.expression->GetType() == ExpressionType::Double)
            dependent.expression->SetDouble(dependent.variable, value);
        else
            dependent.expression->SetInt(dependent.variable, TruncatedInt(value));
    }
}

}  // namespace Velmara::JuceVelmaraLib
