#include "httpapi/api/HttpWeldExports.h"

#include "httpapi/src/service/TessaroHttpApiV1.h"
#include "httpapi/src/service/models/ModelTables.h"
#include "server/api/CompanionTypes.h"

#include <new>

using Velmara::Companion::Result;
using Velmara::Companion::ToCode;
using Velmara::httpweld::BaseService;
using Velmara::httpweld::TessaroHttpApiV1;

// No exception leaves the library: a failed build or teardown is reported as a result.
std::int32_t CreateTessaroHttpService(IService** service, Velmara::httpweld::IDeviceDirectory* devices,
                                      std::int32_t version)
{
    if (service == nullptr || devices == nullptr || version != TessaroHttpApiV1::kVersion)
        return ToCode(Result::Failed);
    try {
        auto* created = new (std::nothrow) TessaroHttpApiV1(*devices, Velmara::httpweld::MakeModelTables());
        *service = created;
        return ToCode(created != nullptr ? Result::Ok : Result::Failed);
    } catch (...) {
        return ToCode(Result::Failed);
    }
}

std::int32_t DestroyTessaroHttpService(IService* service, std::int32_t version)
{
    if (version != TessaroHttpApiV1::kVersion)
        return ToCode(Result::Failed);
    try {
        delete static_cast<TessaroHttpApiV1*>(static_cast<BaseService*>(service));
        return ToCode(Result::Ok);
    } catch (...) {
        return ToCode(Result::UnexpectedException);
    }
}
