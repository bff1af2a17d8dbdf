/*
 * Guards nested includes by keeping a stack of open files. Enter compares canonical paths, checks
 * depth and total entries, and pushes the file; the returned Link pops the last entry when
 * destroyed, so links must end in reverse order of entry and not outlive the chain.
 */
#include "declarativecore/IncludeChain.h"

#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Two spellings of one file ("a.xml", "./x/../a.xml", a link to it) give one text.
std::string CanonicalPath(const std::string& path)
{
    // File system errors are collected rather than thrown, so a path that can't be resolved still
    // gets a comparable form from a purely textual clean-up.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).generic_string();
}

}  // namespace

IncludeChain::Link IncludeChain::Enter(const std::string& path)
{
    std::string canonical = CanonicalPath(path);
    const bool onChain = std::any_of(mFiles.begin(), mFiles.end(),
                                     [&](const File& file) { return file.canonical == canonical; });
    if (onChain)
        THROW_UIBUILDER_ERROR("Include cycle: " + Describe(path));
    if (mFiles.size() >= kMaxDepth)
        THROW_UIBUILDER_ERROR("Includes nested deeper than " + std::to_string(kMaxDepth) +
                              " levels: " + Describe(path));
    // An empty chain starts the count anew; otherwise it keeps growing even after files leave,
    // which bounds repeated includes that the depth limit misses.
    mEntries = mFiles.empty() ? 1 : mEntries + 1;
    if (mEntries > kMaxEntries)
        THROW_UIBUILDER_ERROR("More than " + std::to_string(kMaxEntries) +
                              " files included in one read: " + Describe(path));
    mFiles.push_back({path, std::move(canonical)});
    return Link(*this);
}

std::string IncludeChain::Describe(const std::string& next) const
{
    std::string text;
    for (const File& file : mFiles)
        text += file.shown + " -> ";
    return text + next;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
