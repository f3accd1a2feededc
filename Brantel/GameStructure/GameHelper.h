#pragma once
// What completing a level leads to: whether worlds are used, whether the level just played was
// the last of its world or of the game, whether the next world is open, and the unlocking done
// when the current level is completed.

namespace Brantel::GameStructure {

class GameHelper {
public:
    /// The game manager holds at least one world.
    static bool IsUsingWorlds();
    /// No next level and, with worlds, no next world.
    static bool IsCurrentLevelLastInGame();
    /// With worlds, no next level in the selected world; always false without worlds.
    static bool IsCurrentLevelLastInWorld();
    /// With worlds and a next world, whether that world is unlocked.
    static bool IsNextWorldUnlocked();
    /// The last level of the game wins the game for the player; the last of a world unlocks the
    /// next world, any other the next level, each only when set to unlock by completion. The
    /// preferences store is committed in every case.
    static void ProcessCurrentLevelComplete();
};

} // namespace Brantel::GameStructure
