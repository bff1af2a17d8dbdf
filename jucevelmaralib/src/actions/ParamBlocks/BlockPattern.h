#pragma once

#include "declarativecore/XmlAccess.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
struct SShared;
class IParameterControllerGenerator;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib {

// The first parameter and size of one block, found from a name pattern holding "BLOCK_IDX".
struct FoundBlock {
    int first = 0;
    int size = 0;
};

// How the block actions resolve their patterns: the message prefix, the element named by the
// "already defined" error, the marks the macro takes for the first two blocks, and whether the
// pattern must name the first parameter of its block.
struct BlockPatternRules {
    std::string title;
    std::string element;
    char firstMark = '1';
    char secondMark = '2';
    bool checkFirstParameter = true;
};

// Resolves the pattern with "BLOCK_IDX" defined as each mark in turn (removed again afterwards,
// even on failure) and answers the first block's id and the distance to the second's. A pattern
// without the macro or with it twice, a macro already defined, unknown names, a second block not
// after the first, and (when checked) a pattern that does not name its block's first parameter
// throw CException naming the fault.
FoundBlock FindParamBlock(DeclarativeUI::SShared& shared, const std::string& pattern,
                          const BlockPatternRules& rules);

// Defines "BLOCK_IDX" as one mark for the time it lives; the constant goes whatever happens.
class ScopedBlockMacro {
public:
    explicit ScopedBlockMacro(DeclarativeUI::SShared& shared) : mShared(shared) {}
    ~ScopedBlockMacro();
    ScopedBlockMacro(const ScopedBlockMacro&) = delete;
    ScopedBlockMacro& operator=(const ScopedBlockMacro&) = delete;

    void Define(char mark);
    // The pattern with the builder's constants resolved, the macro as the mark.
    std::string Resolve(const std::string& pattern, char mark);

private:
    DeclarativeUI::SShared& mShared;
};

// The name of a parameter through the generator; empty when it gives no controller.
std::string ParameterName(DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

// The "block-start-param" attributes split at commas (empty pieces dropped), then the
// "block-start-param" of every "block" child, whole; in document order.
std::vector<std::string> ReadBlockPatterns(const XmlNode& node, const std::string& title);

// "start-value" (default 1): a negative value, or one above 8 unless letters are allowed, throws.
int ReadStartValue(const XmlNode& node, DeclarativeUI::SShared& shared, const std::string& title,
                   bool lettersAllowed);

}  // namespace Velmara::JuceVelmaraLib
