#include "tscc/src/gui/ShownPages.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <set>

namespace Velmara::Tessaro {

namespace {

using JuceVelmaraLib::TabbedGroup;

// The groups of the builder by title. Taken before any is used: showing a page may build it, which
// registers more listeners.
std::map<std::string, TabbedGroup*> GroupsOf(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    std::map<std::string, TabbedGroup*> groups;
    for (const auto& [title, registered] : builder.GetShared().listeners)
        if (auto* group = dynamic_cast<TabbedGroup*>(registered.listener.get()))
            groups.emplace(title, group);
    return groups;
}

// The page whose button is on; -1 when none is (or the group is a single toggle).
int ActivePage(const TabbedGroup& group)
{
    const auto& pages = group.GetPages();
    if (pages.size() < 2)
        return -1;
    for (std::size_t index = 0; index < pages.size(); ++index)
        if (pages[index].button != nullptr && pages[index].button->GetToggleState())
            return static_cast<int>(index);
    return -1;
}

}  // namespace

ShownPages ShownPages::Of(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    ShownPages shown;
    for (const auto& [title, group] : GroupsOf(builder))
        if (const int page = ActivePage(*group); page >= 0)
            shown.mPages[title] = page;
    return shown;
}

void ShownPages::ShowIn(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder) const
{
    // A group inside a page built when first shown appears once its page shows: it is looked for
    // again until no new one appears.
    std::set<std::string> done;
    for (bool more = true; more;) {
        more = false;
        for (const auto& [title, group] : GroupsOf(builder)) {
            if (!done.insert(title).second)
                continue;
            more = true;
            const auto found = mPages.find(title);
            if (found != mPages.end() && found->second < static_cast<int>(group->GetPages().size()) &&
                found->second != ActivePage(*group))
                group->SetActive(found->second, false);
        }
    }
}

}  // namespace Velmara::Tessaro
