#pragma once

namespace Velmara::Tessaro {

// Adds the element and action names of every widget library and of the control center's own
// elements to the tables every builder starts from (ComponentFactory::Standard() and
// ActionFactory::Standard()). Only the first call registers; builders made before it lack the names.
void RegisterWidgetLibraries();

}  // namespace Velmara::Tessaro
