#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The result type of an expression; a string expression works on texts, the others on numbers.
enum class ExpressionType : std::int32_t { Bool = 0, Int = 1, Double = 2, String = 3 };

// A variable fed by a constant or by a signal of another component or action.
struct ExpressionArgument {
    double number = 0.0;
    std::string text;
    std::string source;
    std::string signal;
    ExpressionType type = ExpressionType::Int;
};

// The action of an "expression" element: a formula over parameter values, constants, values
// received on its slots ("SetInt_<v>", "SetDouble_<v>", "SetString_<v>", "Evaluate") and the
// results of other expressions. The result goes out on "Result" and into the expressions that
// use it ("exprVal(<title>)"). Evaluation errors are logged, never thrown. Message thread only.
class Expression : public ActionRegistries,
                   public DeclarativeUI::IViewControlled,
                   public DeclarativeUI::ISmartComponentListener {
public:
    enum class BindingKind { Normalised = 0, Mapped = 1, Data = 2 };
    struct ParameterBinding {
        int paramId = -1;
        BindingKind kind = BindingKind::Normalised;
    };
    // Another expression whose result feeds a variable here.
    struct Link {
        std::string sourceTitle;
        std::string variable;
    };
    // What the element declares.
    struct Definition {
        std::string text;
        ExpressionType type = ExpressionType::Int;
        std::map<std::string, ParameterBinding> bindings;
        std::map<std::string, ExpressionArgument> arguments;
        std::vector<Link> links;
    };

    // Checks the data bindings, registers the signal and slots and connects the argument sources
    // that exist already (CException for a wrong binding or a failed connection).
    Expression(const std::string& title, Definition definition, DeclarativeUI::SShared& context);
    ~Expression() override;

    // The action of an element: "evaluate", "type", variables as attributes and child elements,
    // "evaluate-on-change", "dest"/"slot". Faults throw CException.
    static std::unique_ptr<Expression> Create(XmlNode& node, const std::string& title,
                                              DeclarativeUI::SShared& context);

    // Connects the argument sources (mustExist: the ones missing at creation; a source still
    // missing throws).
    void CreateSignalConnection(bool mustExist);
    void Evaluate();
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    void SetEvaluateOnChange(bool evaluate) { mEvaluateOnChange = evaluate; }
    bool EvaluatesOnChange() const { return mEvaluateOnChange; }
    ExpressionType GetType() const { return mType; }
    // The variable setters behind the slots: a changed value evaluates when evaluating on change.
    void SetInt(const std::string& variable, int value);
    void SetDouble(const std::string& variable, double value);
    void SetString(const std::string& variable, const std::string& value);

private:
    struct Dependent {
        Expression* expression;
        std::string variable;
    };

    bool IsTextMode() const { return mType == ExpressionType::String; }
    void RegisterArgumentSlots(const std::string& variable);
    // Stores the value; true when it changed.
    bool StoreNumber(const std::string& variable, double value, bool asInt);
    bool StoreText(const std::string& variable, const std::string& value);
    void RefreshBinding(const std::string& variable, const ParameterBinding& binding);
    void EvaluateText();
    void EvaluateNumber();

    std::string mText;
    ExpressionType mType;
    bool mEvaluateOnChange = true;
    // Set while evaluating: a result that comes back into this expression is not evaluated again.
    bool mEvaluating = false;
    std::map<std::string, ParameterBinding> mBindings;
    std::map<std::string, ExpressionArgument> mArguments;
    std::map<std::string, ExpressionArgument> mPendingArguments;
    std::vector<Link> mLinks;
    std::map<std::string, double> mNumbers;
    std::map<std::string, std::string> mTexts;
    std::vector<Dependent> mDependents;
    DeclarativeUI::SShared* mContext;
    boost::signals2::signal<void(int)> mIntResult;
    boost::signals2::signal<void(double)> mDoubleResult;
    boost::signals2::signal<void(DeclarativeUI::Signatures::String)> mTextResult;
};

}  // namespace Velmara::JuceVelmaraLib
