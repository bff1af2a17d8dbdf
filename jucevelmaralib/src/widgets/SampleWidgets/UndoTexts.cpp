/*
 * Produces the tooltip wording for undo and redo, shortens it to a limit, and computes row
 * brightness for a gradient. Lengths are counted in UTF-8 characters while cuts are made in bytes,
 * so Fit goes through the two local helpers to convert between them. No state is kept between
 * calls.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoTexts.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <algorithm>
#include <cstddef>

namespace Velmara::JuceVelmaraLib {
namespace {

bool StartsCharacter(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte counts as the start of a
    // character.
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The byte length of the first `count` characters.
std::size_t PrefixBytes(const std::string& text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && seen++ == count)
            return i;
    return text.size();
}

}  // namespace

TooltipLimit TooltipLimit::FromMaximum(int maximum)
{
    const unsigned limit = maximum < 0 ? 0u : static_cast<unsigned>(maximum);
    // A maximum of 10 gives a cut of 7, 4 gives 1 raised to 3, and 2 wraps to a huge cut that Fit
    // limits to the text's length.
    return {limit, std::max(limit - 3u, 3u)};
}

std::string TooltipLimit::Fit(const std::string& text) const
{
    const std::size_t length = CharacterCount(text);
    if (length < maximum)
        return text;
    return text.substr(0, PrefixBytes(text, std::min<std::size_t>(length, cut))) + "...";
}

std::string UndoTooltipText(const UndoHistory* history, bool redo, bool nameOnly)
{
    const std::string word = redo ? "Redo" : "Undo";
    if (history == nullptr || nameOnly || !(redo ? history->CanRedo() : history->CanUndo()))
        return word;
    const int step = history->GetCurrentIndex() + (redo ? 1 : 0);
    return word + " \"" + history->GetActionName(step) + "\"";
}

float GradientBrightness(float brightness, int row, int rowCount)
{
    // Also keeps rowCount - 1 from being a zero divisor; the given brightness is ignored here.
    if (rowCount <= 1)
        return 1.0f;
    const float factor = 0.6f + 0.4f * static_cast<float>(row) / static_cast<float>(rowCount - 1);
    return std::min(brightness * factor, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
