/*
 * Takes the bare extension out of a "*.ext" pattern and completes a chosen save path with it,
 * asking before a file found under the completed name is replaced.
 */
#include "tscc/src/Controller/core/SaveFilePath.h"

#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/core/ITessaroView.h"

#include <filesystem>
#include <system_error>

namespace Velmara::Tessaro {

std::string PatternExtension(const std::string& pattern)
{
    const std::string prefix = "*.";
    // "*.tsp" gives "tsp"; "*.*", "*.tar.gz" and "*.a;*.b" give an empty text, with which
    // SaveFilePath returns the path as chosen.
    if (pattern.size() <= prefix.size() || pattern.rfind(prefix, 0) != 0 ||
        pattern.find_first_of("*;., ", prefix.size()) != std::string::npos)
        return {};
    return pattern.substr(prefix.size());
}

std::string SaveFilePath(IUserPrompts& prompts, const std::string& chosen, const std::string& extension,
                         const std::string& title)
{
    if (chosen.empty() || extension.empty() || std::filesystem::path(chosen).has_extension())
        return chosen;
    const std::string path = chosen + "." + extension;
    // With an error code, exists does not throw on a failed lookup but returns false, so no
    // question is asked.
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return path;
    const bool replace = prompts.ShowMessageWithOk(
        title, path + "\n" + TranslateText("This file already exists. Press Ok to replace it."), 400, 200);
    return replace ? path : std::string();
}

}  // namespace Velmara::Tessaro
