/*
 * Fills the table that maps action element names to their creators. Standard() builds one table on
 * its first call and hands out the same one afterwards, so a name registered on it later is there
 * for its later users. The creators pass each new action to MakeRegisteredListener, which takes
 * over ownership.
 */
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "jucevelmaralib/src/UIBuilder/actions/Expression.h"
#include "jucevelmaralib/src/UIBuilder/actions/FilePathFormatter.h"
#include "jucevelmaralib/src/UIBuilder/actions/ParamChangedNotifier.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

ActionFactory& ActionFactory::Standard()
{
    static ActionFactory standard = [] {
        ActionFactory table;
        RegisterBuilderActions(table);
        return table;
    }();
    return standard;
}

void RegisterBuilderActions(ActionFactory& factory)
{
    // A null result from Create becomes an empty entry, which stands for nothing built.
    factory.Register("expression", [](const ActionCreation& creation) {
        return MakeRegisteredListener(Expression::Create(creation.node, creation.title, creation.shared));
    });
    factory.Register("file-path-formatter", [](const ActionCreation& creation) {
        return MakeRegisteredListener(
            FilePathFormatter::Create(creation.node, creation.title, creation.shared));
    });
    factory.Register("param_changed_notifier", [](const ActionCreation& creation) {
        return MakeRegisteredListener(
            ParamChangedNotifier::Create(creation.node, creation.title, creation.shared));
    });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
