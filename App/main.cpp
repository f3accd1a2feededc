// The colouring toy's program: the shared runner with the toy's resources, types, first scene
// and state-dump entries.

#include "App/AppResources.h"
#include "App/AppTypes.h"
#include "App/ToyState.h"
#include "Brantel/Runner/Runner.h"

int main(int argc, char** argv)
{
    Brantel::Runner::GameDescription game;
    game.program = "colour-toy";
    game.title = "Colour Toy";
    game.resourcesRoot = AppResourcesRoot();
    game.firstScene = "Splash";
    game.libraries = {{"App", &RegisterAppTypes}};
    game.dumpExtension = &AddToyState;
    return Brantel::Runner::Run(game, argc, argv);
}
