/*
 * Returns the resources folder that a macro fixes at build time.
 */
#include "App/AppResources.h"

std::string AppResourcesRoot() { return COLOURTOY_APP_RESOURCES_DIR; }
