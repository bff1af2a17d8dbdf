#pragma once

namespace Velmara::Tessaro {

class TessaroController;

// Gives the controller the state controller of every model the program drives, by product id.
void RegisterModelStateControllers(TessaroController& controller);

}  // namespace Velmara::Tessaro
