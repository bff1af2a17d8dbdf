/*
 * Turns the titled parameters of an element into a list of ids in role order and hands that list
 * to the base binding, so that a widget can address a parameter by a fixed role index. The name
 * checks run while the base constructor's argument is being built, so a bad list throws before the
 * base part exists. Afterwards the object keeps its own copy of the ids, which SetParamIdAt
 * updates and CheckRequiredParam reads.
 */
#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"

#include "declarativecore/XmlErrors.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kParamListOrigin = "DeclarativeUI/IViewControlledWithParamList";
constexpr int kParamCountLine = 102;
constexpr int kUnsupportedParamLine = 116;
constexpr int kRequiredParamLine = 130;

std::string ParamListOwnerName(const IViewControlledOwner* owner)
{
    return owner ? owner->GetComponentName() : std::string("IViewControlledWithParamList");
}

// One id per role, -1 where the element titled none.
std::vector<int> RoleIds(const ParamList& list, std::size_t roleCount, const std::string& owner)
{
    const std::vector<std::string>& roles = list.supportedNames;
    if (roleCount != roles.size())
        ThrowXmlError(owner + " : param count and param name incompatible", kParamListOrigin,
                      kParamCountLine);
    std::vector<int> ids(roles.size(), -1);
    for (std::size_t i = 0; i < list.nodeNames.size(); ++i) {
        const auto found = std::find(roles.begin(), roles.end(), list.nodeNames[i]);
        if (found == roles.end())
            ThrowXmlError(owner + " : unsupported parameter " + list.nodeNames[i], kParamListOrigin,
                          kUnsupportedParamLine);
        // With roles {a, b, c}, titles {c, a} and ids {5, 7}, c fills slot 2 and a fills slot 0,
        // giving {7, -1, 5}. The size test covers a ParamList filled by hand with fewer ids than
        // titles.
        ids[static_cast<std::size_t>(found - roles.begin())] = i < list.ids.size() ? list.ids[i] : -1;
    }
    return ids;
}

}  // namespace

ParamList MakeParamList(const ParametersAttributes& attributes, std::vector<std::string> supportedNames)
{
    ParamList list{std::move(supportedNames), attributes.paramNames, attributes.paramIds};
    // Ids beyond the titles are dropped and missing ones become -1, which keeps the two lists
    // parallel.
    list.ids.resize(list.nodeNames.size(), -1);
    return list;
}

IViewControlledWithParamList::IViewControlledWithParamList(IParameterControllerGenerator* generator,
                                                           IViewControlledOwner* owner,
                                                           const ParamList& paramList, std::size_t roleCount)
    : IViewControlled(generator, RoleIds(paramList, roleCount, ParamListOwnerName(owner)), owner),
      mRoleNames(paramList.supportedNames),
      mOwnerName(ParamListOwnerName(owner))
{
    // Filled here because a virtual call made during the base constructor cannot reach this
    // class's SetParamIdAt.
    for (const ParamEntry& entry : GetParams())
        mRoleIds.push_back(entry.paramId);
}

void IViewControlledWithParamList::SetParamIdAt(int index, int paramId)
{
    if (index >= 0 && index < static_cast<int>(mRoleIds.size()))
        mRoleIds[static_cast<std::size_t>(index)] = paramId;
}

std::size_t IViewControlledWithParamList::CheckRequiredParam(std::size_t role) const
{
    // A role outside the list makes at() throw std::out_of_range instead of the XML error.
    if (mRoleIds.at(role) == -1)
        ThrowXmlError(mOwnerName + ": Missing required parameter " + mRoleNames.at(role) + ".",
                      kParamListOrigin, kRequiredParamLine);
    return role;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
