#pragma once

#include <memory>
#include <optional>
#include <string>

class Vesk;
class VeskDialogue;
class Creature;
class HUD;
class CreatureArtBank;

// The game controller's static access points, read across the game.
class Game {
public:
    static inline std::shared_ptr<Vesk> vesk;
    static inline std::shared_ptr<VeskDialogue> currentDialogue;
    static inline std::shared_ptr<Creature> monster;
    static inline std::shared_ptr<HUD> hud;
    static inline std::shared_ptr<CreatureArtBank> creatureArtBank;
    static inline std::optional<std::string> pendingVenue;
    static inline bool showTheDice = false;
};
