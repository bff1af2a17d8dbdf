#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The parameters of an element by the roles a widget supports: the widget's role names in role
// order, and the element's titles with their ids (parallel).
struct ParamList {
    std::vector<std::string> supportedNames;
    std::vector<std::string> nodeNames;
    std::vector<int> ids;
};

// The element's titled parameters (ReadParametersAttributes) for the widget's roles.
ParamList MakeParamList(const ParametersAttributes& attributes, std::vector<std::string> supportedNames);

// A binding whose parameter entries stand in role order: entry k is the parameter the element
// titled supportedNames[k], -1 (unbound) where it gave none. roleCount is the widget's own count
// of roles; a name list of another size, or a title that names no role, throws CException naming
// the owner. A later title of the same role replaces the earlier one.
class IViewControlledWithParamList : public IViewControlled {
public:
    IViewControlledWithParamList(IParameterControllerGenerator* generator, IViewControlledOwner* owner,
                                 const ParamList& paramList, std::size_t roleCount);

    // Keeps the role's id when the index is a role; otherwise nothing.
    void SetParamIdAt(int index, int paramId) override;

    // The id bound to the role; -1 when none.
    int GetRoleParamId(std::size_t role) const { return mRoleIds.at(role); }
    const std::vector<int>& GetRoleParamIds() const { return mRoleIds; }
    // The role index when the role has a parameter; otherwise throws CException
    // "<owner name>: Missing required parameter <role name>.".
    std::size_t CheckRequiredParam(std::size_t role) const;

private:
    std::vector<std::string> mRoleNames;
    std::vector<int> mRoleIds;
    std::string mOwnerName;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
