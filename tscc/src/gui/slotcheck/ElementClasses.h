#pragma once

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/SourceIndex.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

class NameReader;

// What an element of a GUI file is built as, from the factories' registrations in the sources:
// each `factory.Register("name", creator)` (a component's or an action's; names from a loop over
// a braced list too) gives the classes its creator makes: "X::Create...", "make_unique<X>",
// "CreatorOf<X>"-like templates, else those of the functions or local lambdas it calls, three
// calls deep. A creator that picks one of several classes by the element's attributes gives them
// all. Slider elements are composed from their tables: the view (the element's name, or "view"
// of a "slider") gives the kind (SLIDER_VIEW rows), the "type" attribute the feature mixins
// (SLIDER_TAG rows, and the application's MakeSliderTagRow<Tag, Mixins...> with Tag::kTypeName).
class ElementClasses {
public:
    static ElementClasses Read(const SourceIndex& index);

    // The classes an element with these attributes is built as; empty for an unknown element.
    std::set<std::string> ClassesOf(const std::string& element, const std::string& type,
                                    const std::string& view) const;

private:
    void Add(const SourceIndex& index, const ParsedSource& source, const NameReader& reader,
             const Call& call);
    void AddSliderTag(const SourceIndex& index, const ParsedSource& source,
                      const std::vector<std::string>& arguments);

    std::map<std::string, std::set<std::string>> mElements;
    std::map<std::string, std::string> mSliderKinds;                // view name -> kind
    std::map<std::string, std::vector<std::string>> mSliderMixins;  // type name -> mixins
};

}  // namespace Velmara::Tessaro::SlotCheck
