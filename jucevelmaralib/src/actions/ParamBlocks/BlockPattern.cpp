/*
 * Finds where a numbered block of parameters starts and how long it is from a name pattern, and
 * reads the XML attributes that supply such patterns. The pattern is resolved twice, with the
 * macro standing for the first and then the second block's mark, and the two ids found give the
 * start and the distance. The macro sits in the shared string constants just for those two
 * resolutions, after the checks and before the id lookups. Bad input is reported by exceptions
 * that begin with the caller's title.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/BlockPattern.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <limits>
#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kMacro = "BLOCK_IDX";
constexpr const char* kAttribute = "block-start-param";

// Has to run before a ScopedBlockMacro is used: that class overwrites the constant and erases it
// at the end, so a definition made elsewhere under the same name would be lost if it were not
// refused here.
void CheckMacro(DeclarativeUI::SShared& shared, const std::string& pattern, const BlockPatternRules& rules)
{
    const std::size_t found = pattern.find(kMacro);
    if (found == std::string::npos)
        VELMARA_THROW(rules.title + ": " + kAttribute + " attribute MUST contain the " + kMacro +
                      " macro. It's required to compute the block size.");
    if (pattern.find(kMacro, found + 1) != std::string::npos)
        VELMARA_THROW(rules.title + ": " + kAttribute + " attribute must contain the " + kMacro +
                      " macro ONLY ONCE.");
    if (shared.stringConstants.contains(kMacro) || shared.numericConstants.Contains(kMacro))
        VELMARA_THROW(rules.title + ": macro " + kMacro + " is already defined. Can't use " + rules.element +
                      " :(");
}

// Whether the last parameter before the second block still carries the first block's mark where
// the pattern holds the macro.
bool EndsFirstBlock(DeclarativeUI::SShared& shared, const std::string& pattern,
                    const BlockPatternRules& rules, int lastId)
{
    const std::string macro = shared.syntaxVersion == 1 ? kMacro : std::string("${") + kMacro + "}";
    // The macro's offset in the translated pattern is taken as the place of the mark in a name.
    // With parameters P1_A, P1_B, P2_A, P2_B and the pattern "P${BLOCK_IDX}_B" the offset is 1;
    // the parameter before P2_B is P2_A, whose character 1 is '2' instead of '1', so the pattern
    // does not start its block.
    const std::size_t position = shared.Translate(pattern).find(macro);
    const std::string name = ParameterName(shared.controllerGenerator, lastId);
    return position != std::string::npos && position < name.size() && name[position] == rules.firstMark;
}

}  // namespace

ScopedBlockMacro::~ScopedBlockMacro()
{
    mShared.stringConstants.erase(kMacro);
}

void ScopedBlockMacro::Define(char mark)
{
    mShared.stringConstants[kMacro] = std::string(1, mark);
}

std::string ScopedBlockMacro::Resolve(const std::string& pattern, char mark)
{
    Define(mark);
    return mShared.ResolveConstants(pattern);
}

std::string ParameterName(DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
{
    // FindParamBlock asks for the id before the first one in its error message, which is -1 when
    // the block starts at id 0; the name is then empty.
    if (!generator || paramId < 0)
        return {};
    const std::unique_ptr<IParameterController> controller(
        generator->CreateParameterController(static_cast<std::uint32_t>(paramId), nullptr, nullptr));
    return controller ? controller->GetName() : std::string();
}

FoundBlock FindParamBlock(DeclarativeUI::SShared& shared, const std::string& pattern,
                          const BlockPatternRules& rules)
{
    CheckMacro(shared, pattern, rules);
    std::string first;
    std::string second;
    {
        // The scope closes before the ids are looked up and before EndsFirstBlock translates the
        // pattern, which searches for the macro itself and not for a mark.
        ScopedBlockMacro macro(shared);
        first = macro.Resolve(pattern, rules.firstMark);
        second = macro.Resolve(pattern, rules.secondMark);
    }
    const auto firstId = static_cast<int>(shared.GetParamIdByName(first, rules.title));
    const auto secondId = static_cast<int>(shared.GetParamIdByName(second, rules.title));
    // Equal ids are refused too, so the size is at least 1 and secondId - 1 is never below
    // firstId. Ids 10 and 14 give first 10 and size 4.
    if (firstId >= secondId)
        VELMARA_THROW(rules.title + ": bad parameter. '" + first + "' is greater than '" + second + "'");
    if (rules.checkFirstParameter && !EndsFirstBlock(shared, pattern, rules, secondId - 1))
        VELMARA_THROW(rules.title + ": " + kAttribute + " '" + pattern +
                      "' is not the first param of the block. There's at least one parameter before: '" +
                      ParameterName(shared.controllerGenerator, firstId - 1) + "'");
    return {firstId, secondId - firstId};
}

std::vector<std::string> ReadBlockPatterns(const XmlNode& node, const std::string& title)
{
    std::vector<std::string> patterns;
    for (DeclarativeUI::XmlAttributeIterator it(&node, kAttribute); it.Current(); it.Next()) {
        const std::string text(ValueOf(*it.Current()));
        for (std::size_t start = 0; start < text.size();) {
            // Without a further comma the end of the text closes the piece, and start then lands
            // past the end, which stops the loop. "A,,B" gives "A" and "B"; spaces around a piece
            // are kept.
            const std::size_t comma = std::min(text.find(',', start), text.size());
            if (comma > start)
                patterns.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
    }
    for (XMLUtils::NamedChildIterator it(&node, "block"); it.Current(); it.Next()) {
        const XmlAttribute* attribute = JuceVelmaraLib::Attribute(*it.Current(), kAttribute);
        XMLUtils::GetAttributeRequired(__FILE__, __LINE__, attribute, kAttribute, title);
        patterns.emplace_back(ValueOf(*attribute));
    }
    return patterns;
}

int ReadStartValue(const XmlNode& node, DeclarativeUI::SShared& shared, const std::string& title,
                   bool lettersAllowed)
{
    const int value = XMLUtils::GetBoundedIntAttribute(
        &node, nullptr, "start-value", 1, std::numeric_limits<int>::max(), shared.numericConstants);
    if (value < 0)
        VELMARA_THROW(title + ": invalid start value.");
    // A mark is a single character, so with digits the highest start that leaves room for a
    // following block is 8, followed by 9.
    if (value > 8 && !lettersAllowed)
        VELMARA_THROW(title + ": can't have a start value greater than 8 (the code needs to be changed).");
    return value;
}

}  // namespace Velmara::JuceVelmaraLib
