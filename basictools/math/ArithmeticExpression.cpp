/*
 * Evaluates the text while parsing it, by recursive descent and without building a tree. Each
 * precedence level has a method that gets its operands from the next tighter level and folds them
 * from left to right; ParseUnary is the tightest and returns to ParseConditional for a
 * parenthesis. The methods share the cursor mPos and the depth mNesting, which Evaluate resets. As
 * values are computed on the way, both branches of a conditional and both sides of a logical
 * operator are evaluated, so an unknown name fails even where its value would not matter. Errors
 * throw with a caret at mPos, so code that fails first puts the cursor where the caret belongs.
 */
#include "basictools/math/ArithmeticExpression.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <shared_mutex>

namespace Velmara {

namespace {

constexpr const char* kLocation = "basictools/math/ArithmeticExpression";
// Characters that end a plain name.
constexpr std::string_view kNameDelimiters = " ()*/\\%+-<>=!&|?:${";
// Characters that make up an operator, for the "found" part of a misspelt operator.
constexpr std::string_view kOperatorCharacters = "()*/\\%+-<>=!&|?:";
// Ends a misspelt word operator in an error text: the operator characters plus the blank.
constexpr std::string_view kOperatorEnd = " ()*/\\%+-<>=!&|?:";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool Contains(std::string_view set, char c)
{
    return set.find(c) != std::string_view::npos;
}

double Truth(bool value)
{
    return value ? 1.0 : 0.0;
}

// Adapts a Lookup to the plain function pointer that the parser stores; context must point to the
// Lookup.
std::optional<double> CallLookup(void* context, std::string_view name)
{
    return (*static_cast<const ArithmeticExpression::Lookup*>(context))(name);
}

// Works on raw text by counting commas, so "a,b,c" gives 3. A single blank is not empty and gives
// 1.
double CountArguments(std::string_view arguments)
{
    if (arguments.empty())
        return 0.0;
    return static_cast<double>(std::count(arguments.begin(), arguments.end(), ',') + 1);
}

// The argument is compared exactly as written, so blanks around a name are part of it.
double FeatureEnabled(std::string_view arguments)
{
    return Truth(EnabledFeatures::Contains(arguments));
}

// A callable function. It receives the raw text between the parentheses, not evaluated values.
struct Function {
    std::string_view name;
    double (*call)(std::string_view arguments);
};

constexpr Function kFunctions[] = {{"count", &CountArguments}, {"feature", &FeatureEnabled}};

// The transparent comparator lets a string_view be searched without building a string.
struct FeatureSet {
    std::shared_mutex mutex;
    std::set<std::string, std::less<>> names;
};

// Created on first use, which the language makes thread-safe, so it also works during the
// initialisation of other static objects.
FeatureSet& Features()
{
    static FeatureSet features;
    return features;
}

}  // namespace

// Counts one level of recursion for its lifetime; the parser recurses once per nested
// parenthesis, unary operator and conditional branch.
class ArithmeticExpression::NestingGuard {
public:
    explicit NestingGuard(ArithmeticExpression& expression) : mExpression(expression)
    {
        // Level 256 is still accepted and level 257 fails. A throw from this constructor skips the
        // destructor and leaves the count one too high, which is why Evaluate sets it back to 0.
        if (++mExpression.mNesting > kMaxNesting)
            mExpression.Fail("Expression nested too deeply");
    }
    ~NestingGuard() { --mExpression.mNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    ArithmeticExpression& mExpression;
};

// Resetting the cursor and depth lets one object be evaluated repeatedly, even after an earlier
// run threw.
double ArithmeticExpression::Evaluate(void* context, ConstantResolver resolver)
{
    mContext = context;
    mResolver = resolver;
    mPos = 0;
    mNesting = 0;
    const double value = ParseConditional();
    SkipBlanks();
    // The parser stops at the first token it cannot use as an operator, so anything left over is
    // an error, such as the ")" in "1 )".
    if (mPos < mText.size())
        Fail("Unknown character or missing operator");
    return value;
}

double ArithmeticExpression::Evaluate(const Lookup& lookup)
{
    // The cast only fits the untyped context parameter; CallLookup restores the const, so the
    // lookup is not modified. It has to live just for this call.
    return Evaluate(const_cast<Lookup*>(&lookup), &CallLookup);
}

double ArithmeticExpression::ParseConditional()
{
    const NestingGuard guard(*this);
    double value = ParseOr();
    while (PeekToken() == '?') {
        ++mPos;
        const double whenTrue = ParseConditional();
        if (PeekToken() != ':')
            Fail("Bad ternary syntax");
        ++mPos;
        // Recursing here makes the operator group to the right: "1 ? 2 : 0 ? 3 : 4" reads as 1 ? 2
        // : (0 ? 3 : 4) and gives 2. The inner call consumes any further "?", so the loop body
        // runs at most once.
        const double whenFalse = ParseConditional();
        value = value != 0.0 ? whenTrue : whenFalse;
    }
    return value;
}

double ArithmeticExpression::ParseOr()
{
    double value = ParseAnd();
    for (;;) {
        // One character is enough to choose the operator, because a name cannot directly follow a
        // complete operand. An "o" here must therefore begin "or", and anything else is reported
        // as a misspelling.
        const char c = PeekToken();
        if (c == '|')
            MatchBinaryOperator("||");
        else if (c == 'o')
            MatchBinaryOperator("or");
        else
            return value;
        const double right = ParseAnd();
        value = Truth(value != 0.0 || right != 0.0);
    }
}

// Binds tighter than "or": "0 || 1 && 0" is 0 || (1 && 0), which gives 0. The result is
// normalised, so "2 and 3" gives 1 and not 3.
double ArithmeticExpression::ParseAnd()
{
    double value = ParseEquality();
    for (;;) {
        const char c = PeekToken();
        if (c == '&')
            MatchBinaryOperator("&&");
        else if (c == 'a')
            MatchBinaryOperator("and");
        else
            return value;
        const double right = ParseEquality();
        value = Truth(value != 0.0 && right != 0.0);
    }
}

double ArithmeticExpression::ParseEquality()
{
    double value = ParseRelational();
    for (;;) {
        const char c = PeekToken();
        bool equal = true;
        if (c == '=')
            MatchBinaryOperator("==");
        else if (c == 'e')
            MatchBinaryOperator("eq");
        else if (c == '!')
            MatchBinaryOperator("!="), equal = false;
        else if (c == 'n')
            MatchBinaryOperator("ne"), equal = false;
        else
            return value;
        const double right = ParseRelational();
        // The comparison is exact, without a tolerance. For "1 != 2" it is false, equal is false
        // as well, and the two match, giving 1.
        value = Truth((value == right) == equal);
    }
}

double ArithmeticExpression::ParseRelational()
{
    double value = ParseAdditive();
    for (;;) {
        const char c = PeekToken();
        // Kept so that a misspelt word operator can move the caret back to its first letter.
        const std::size_t start = mPos;
        bool less = false;
        bool orEqual = false;
        if (c == '<' || c == '>') {
            less = c == '<';
            ++mPos;
            // Blanks may split the operator, so "2 > = 2" means ">=". MatchBinaryOperator does not
            // fit here, since "<" and ">" are complete without the "=".
            SkipBlanks();
            orEqual = mPos < mText.size() && mText[mPos] == '=';
            if (orEqual)
                ++mPos;
        } else if (c == 'l' || c == 'g') {
            less = c == 'l';
            ++mPos;
            SkipBlanks();
            const char next = mPos < mText.size() ? mText[mPos] : '\0';
            if (next != 't' && next != 'e') {
                std::string found(1, c);
                if (next != '\0')
                    found += next;
                mPos = start;
                Fail("Unknown operator '" + found + "', did you mean " +
                     (less ? "'lt' or 'le'" : "'gt' or 'ge'") + " ?");
            }
            orEqual = next == 'e';
            ++mPos;
        } else {
            return value;
        }
        const double right = ParseAdditive();
        // The result feeds the next comparison as 1 or 0: "3 > 2 > 1" becomes 1 > 1 and gives 0.
        if (less)
            value = Truth(orEqual ? value <= right : value < right);
        else
            value = Truth(orEqual ? value >= right : value > right);
    }
}

double ArithmeticExpression::ParseAdditive()
{
    double value = ParseMultiplicative();
    for (;;) {
        const char op = PeekToken();
        if (op != '+' && op != '-')
            return value;
        ++mPos;
        const double right = ParseMultiplicative();
        value = op == '+' ? value + right : value - right;
    }
}

// All these operators share one rank, the power too, and run from left to right: "2 * 3 ^ 2" is 6
// ^ 2 = 36 and "2 ^ 3 ^ 2" is 8 ^ 2 = 64. A sign binds tighter still, so "- 2 ^ 2" gives 4.
double ArithmeticExpression::ParseMultiplicative()
{
    double value = ParseUnary();
    for (;;) {
        const char op = PeekToken();
        if (op == '\0' || !Contains("*/%\\^Mm", op))
            return value;
        ++mPos;
        const double right = ParseUnary();
        switch (op) {
            case '*':
                value *= right;
                break;
            case '/':
                value /= right;
                break;
            case '%':
                value = std::fmod(value, right);
                break;
            case '\\':
                value = std::floor(value / right);
                break;
            case '^':
                value = std::pow(value, right);
                break;
            case 'M':
                value = std::max(value, right);
                break;
            case 'm':
                value = std::min(value, right);
                break;
        }
    }
}

double ArithmeticExpression::ParseUnary()
{
    const NestingGuard guard(*this);
    SkipBlanks();
    if (mPos >= mText.size())
        Fail("Unexpected end");
    const char c = mText[mPos];
    if (c == '!') {
        ++mPos;
        // Negates just the next operand, not the rest of the expression: "! 0 + 1" is 1 + 1 = 2.
        return Truth(ParseUnary() == 0.0);
    }
    if (c == '-') {
        ++mPos;
        return -ParseUnary();
    }
    if (c == '+') {
        ++mPos;
        return ParseUnary();
    }
    // The whole plain name must be "not", so a name such as "nothing" is still looked up, while
    // "not(0)" works because the parenthesis ends the name.
    if (c != '$' && mText.substr(mPos, PlainNameEnd(mPos) - mPos) == "not") {
        mPos += 3;
        return Truth(ParseUnary() == 0.0);
    }
    if (c == '(') {
        ++mPos;
        // Starts again at the loosest level. The guard here and the one in ParseConditional make
        // each parenthesis cost two nesting levels.
        const double value = ParseConditional();
        if (PeekToken() != ')')
            Fail("Mismatched parentheses");
        ++mPos;
        return value;
    }
    if (IsDigit(c) || c == '.')
        return ParseNumber();
    // An empty result leaves the cursor in place, so ParseName reads the same text again as a
    // name.
    if (const std::optional<double> value = ParseFunctionCall())
        return *value;
    return ParseName();
}

// Blanks between digits and around the point are skipped, so "1 000" is 1000 and "1 . 5" is 1.5.
// There is no exponent form: in "1e5" the "e" is taken as the start of "eq" and fails.
double ArithmeticExpression::ParseNumber()
{
    auto digitHere = [this] { return mPos < mText.size() && IsDigit(mText[mPos]); };
    double value = 0.0;
    while (digitHere()) {
        value = value * 10.0 + (mText[mPos] - '0');
        ++mPos;
        SkipBlanks();
    }
    if (mPos < mText.size() && mText[mPos] == '.') {
        ++mPos;
        SkipBlanks();
        // Weight of the next decimal place: "1.25" adds 2 * 0.1 and then 5 * 0.01 to 1.
        double weight = 0.1;
        while (digitHere()) {
            value += (mText[mPos] - '0') * weight;
            weight *= 0.1;
            ++mPos;
            SkipBlanks();
        }
    }
    return value;
}

std::optional<double> ArithmeticExpression::ParseFunctionCall()
{
    // This may find a parenthesis far ahead, but the text up to it must equal a function name
    // exactly. For "PW + (1)" that text is "PW + ", which matches nothing; a blank before the
    // parenthesis also prevents a call.
    const std::size_t open = mText.find('(', mPos);
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = mText.substr(mPos, open - mPos);
    const auto function = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                       [name](const Function& f) { return f.name == name; });
    if (function == std::end(kFunctions))
        return std::nullopt;
    // Arguments end at the first closing parenthesis, so they cannot contain a nested pair.
    const std::size_t close = mText.find(')', open + 1);
    if (close == std::string_view::npos) {
        mPos = mText.size();
        Fail("Mismatched parentheses for " + std::string(name) + "().");
    }
    mPos = close + 1;
    return function->call(mText.substr(open + 1, close - open - 1));
}

double ArithmeticExpression::ParseName()
{
    // Must be read before NextName moves the cursor. An empty plain name means the operand is
    // absent, while "${}" is passed to the resolver.
    const bool braced = mText[mPos] == '$';
    const std::string_view name = NextName();
    if (name.empty() && !braced)
        Fail("Missing operand");
    const std::optional<double> value = mResolver ? mResolver(mContext, name) : std::nullopt;
    // The cursor already stands behind the name, so the caret does too. Without a resolver, every
    // name is unknown.
    if (!value)
        Fail("Unknown constant: " + std::string(name));
    return *value;
}

std::string_view ArithmeticExpression::NextName()
{
    const std::size_t start = mPos;
    if (mText[start] == '$') {
        if (start + 1 >= mText.size() || mText[start + 1] != '{')
            FailInName("Missing start delimiter '{' after $", start);
        const std::size_t close = mText.find('}', start + 2);
        if (close == std::string_view::npos)
            FailInName("Missing end delimiter '}'", start);
        mPos = close + 1;
        return mText.substr(start + 2, close - start - 2);
    }
    mPos = PlainNameEnd(start);
    return mText.substr(start, mPos - start);
}

// Braces shield delimiters, so "a{b c}d" is one name despite its blank. A "$" at the start ends
// the scan at once, leaving an empty name.
std::size_t ArithmeticExpression::PlainNameEnd(std::size_t start) const
{
    std::size_t pos = start;
    while (pos < mText.size()) {
        const char c = mText[pos];
        if (c == '{' || (c == '$' && pos > start)) {
            // A group runs to the next '}' and may hold delimiters; unclosed, it is one character.
            const std::size_t close = mText.find('}', pos + 1);
            pos = close == std::string_view::npos ? pos + 1 : close + 1;
            continue;
        }
        if (Contains(kNameDelimiters, c))
            break;
        ++pos;
    }
    return pos;
}

char ArithmeticExpression::PeekToken()
{
    SkipBlanks();
    return mPos < mText.size() ? mText[mPos] : '\0';
}

// Only the space character counts as blank; a tab is left in place for the parser to meet.
void ArithmeticExpression::SkipBlanks()
{
    while (mPos < mText.size() && mText[mPos] == ' ')
        ++mPos;
}

// Expects the cursor on the operator's first character, where PeekToken leaves it. Blanks between
// the characters are accepted, so "1 | | 0" is an "or".
void ArithmeticExpression::MatchBinaryOperator(std::string_view expected)
{
    const std::size_t start = mPos;
    for (const char c : expected) {
        SkipBlanks();
        if (mPos < mText.size() && mText[mPos] == c) {
            ++mPos;
            continue;
        }
        // The first character decides how far the quoted operator reaches: "=! 2" reports "=!" and
        // "an 2" reports "an".
        const bool symbolic = Contains(kOperatorCharacters, mText[start]);
        std::size_t end = start;
        while (end < mText.size() &&
               (symbolic ? Contains(kOperatorCharacters, mText[end]) : !Contains(kOperatorEnd, mText[end])))
            ++end;
        mPos = start;
        Fail("Unknown binary operator '" + std::string(mText.substr(start, end - start)) +
             "', did you mean '" + std::string(expected) + "' ?");
    }
}

void ArithmeticExpression::Fail(const std::string& error) const
{
    throw CException(error + " in expression:\n" + std::string(mText) + "\n" + std::string(mPos, ' ') + "^\n",
                     kLocation, __LINE__);
}

void ArithmeticExpression::FailInName(const std::string& error, std::size_t nameStart) const
{
    // Shows the text from the name onwards instead of the whole expression, with the caret fixed
    // under the second character.
    throw CException(error + " in expression:\n" + std::string(mText.substr(nameStart)) + "\n ^\n", kLocation,
                     __LINE__);
}

bool EnabledFeatures::Contains(std::string_view name)
{
    FeatureSet& features = Features();
    // Shared, so evaluations in several threads can look up features together; Enable takes the
    // lock exclusively.
    std::shared_lock lock(features.mutex);
    return features.names.find(name) != features.names.end();
}

// Enabling a name twice changes nothing. The class offers no way to remove one, so it stays
// enabled until the process ends.
void EnabledFeatures::Enable(const std::string& name)
{
    FeatureSet& features = Features();
    std::unique_lock lock(features.mutex);
    features.names.insert(name);
}

}  // namespace Velmara
