#include "tscc/src/Controller/core/ModelStateControllers.h"

#include "tscc/src/Controller/core/TessaroController.h"

namespace Velmara::Tessaro {

// One registration per model, added as the model's state controller is built:
//   controller.SetStateControllerFactory(TessaroLib::ProductId::TS4,
//       [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
//          USBParameterSet& parameters) { return std::make_unique<...>(owner, device, parameters); });
// A model without one runs without a state controller.
void RegisterModelStateControllers(TessaroController&) {}

}  // namespace Velmara::Tessaro
