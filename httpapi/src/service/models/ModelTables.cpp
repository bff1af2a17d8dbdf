/*
 * Builds one resource table per served model, passing each the same clocking choice, and files it
 * under the product identifier that selects it.
 */
#include "httpapi/src/service/models/ModelTables.h"

#include "velmarausblib/src/devices/ProductIds.h"

namespace Velmara::httpweld {

StateObserverRegistry::ModelTables MakeModelTables(DevicePoller::Clocking clocking)
{
    StateObserverRegistry::ModelTables tables;
    tables.emplace(TessaroLib::ProductId::TSSS, MakeTsRack16Table(clocking));
    tables.emplace(TessaroLib::ProductId::TS4, MakeTsLoftTable(clocking));
    return tables;
}

}  // namespace Velmara::httpweld
