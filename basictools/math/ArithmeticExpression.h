#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara {

// Evaluates a one-line numeric expression such as "PW/2" or "${w} > 10 ? 1 : 0". Names get
// their values from the caller's resolver; booleans are 1.0 and 0.0. Errors throw CException
// with the text, the expression and a caret under the failing position.
class ArithmeticExpression {
public:
    // Returns the value of a name, or nothing when the name is unknown.
    using ConstantResolver = std::optional<double> (*)(void* context, std::string_view name);
    using Lookup = std::function<std::optional<double>(std::string_view name)>;

    // The text is not copied: it must outlive the evaluation.
    explicit ArithmeticExpression(std::string_view text) : mText(text) {}

    // Deepest nesting: a parenthesis takes two levels, a unary operator or a conditional one.
    // Deeper text fails with "Expression nested too deeply".
    static constexpr int kMaxNesting = 256;

    double Evaluate(void* context, ConstantResolver resolver);
    double Evaluate(const Lookup& lookup);

private:
    double ParseConditional();
    double ParseOr();
    double ParseAnd();
    double ParseEquality();
    double ParseRelational();
    double ParseAdditive();
    double ParseMultiplicative();
    double ParseUnary();
    double ParseNumber();
    std::optional<double> ParseFunctionCall();
    double ParseName();

    char PeekToken();
    void SkipBlanks();
    void MatchBinaryOperator(std::string_view expected);
    std::size_t PlainNameEnd(std::size_t start) const;
    std::string_view NextName();

    class NestingGuard;

    [[noreturn]] void Fail(const std::string& error) const;
    [[noreturn]] void FailInName(const std::string& error, std::size_t nameStart) const;

    std::string_view mText;
    std::size_t mPos = 0;
    int mNesting = 0;
    void* mContext = nullptr;
    ConstantResolver mResolver = nullptr;
};

// The process-wide set of enabled feature names that "feature(name)" reads.
class EnabledFeatures {
public:
    static bool Contains(std::string_view name);
    static void Enable(const std::string& name);
};

}  // namespace Velmara
