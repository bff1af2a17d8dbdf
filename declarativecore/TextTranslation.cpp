/*
 * Tests the text with a static check first, so plain text returns without the translator instance
 * being fetched.
 */
#include "declarativecore/TextTranslation.h"

#include "localization/src/RuntimeTextTranslation.h"

namespace Velmara::JuceVelmaraLib {

std::string TranslateIfKey(std::string text)
{
    if (!RuntimeTextTranslation::IsTranslationKey(text))
        return text;
    return RuntimeTextTranslation::GetInstance()->Translate(text);
}

}  // namespace Velmara::JuceVelmaraLib
