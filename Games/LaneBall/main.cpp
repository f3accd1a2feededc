// The lane game's program: the shared runner with the game's resources, types and first scene.

#include "LaneBallResources.h"
#include "LaneBallTypes.h"
#include "Brantel/Runner/Runner.h"

int main(int argc, char** argv)
{
    Brantel::Runner::GameDescription game;
    game.program = "lane-ball";
    game.title = "Lane Ball";
    game.resourcesRoot = LaneBall::ResourcesRoot();
    game.firstScene = "Menu";
    game.libraries = {{"LaneBall", &LaneBall::RegisterTypes}};
    return Brantel::Runner::Run(game, argc, argv);
}
