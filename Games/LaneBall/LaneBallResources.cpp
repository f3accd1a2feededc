/*
 * Returns the resources path that the LANEBALL_RESOURCES_DIR macro fixes at build time.
 */
#include "LaneBallResources.h"

namespace LaneBall {

std::string ResourcesRoot() { return LANEBALL_RESOURCES_DIR; }

} // namespace LaneBall
