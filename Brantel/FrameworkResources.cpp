/*
 * Returns the folder that BRANTEL_RESOURCES_DIR names at build time.
 */
#include "Brantel/FrameworkResources.h"

namespace Brantel {

std::string FrameworkResourcesRoot() { return BRANTEL_RESOURCES_DIR; }

} // namespace Brantel
