#pragma once

#include "pim/WSprite.h"
#include "platform/Geometry.h"
#include "platform/Json.h"
#include "platform/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Animation;
class SceneArt;

// One venue: its picture layers with the creature among them, its hotspots,
// its looping animations and the buttons of the items located there. Built
// once per game and shown again on every visit.
class Scene : public pim::WSprite {
public:
    using OnPress = std::function<void(const std::string& label)>;

    Scene(const platform::Json& entry, const std::string& strictName);

    std::string strictName;
    OnPress onPress;
    double monsterSize = 0;
    platform::Point monsterLocation;
    std::shared_ptr<SceneArt> backdrop;
    // Hidden, then debug, then label hotspots, then glow hotspots made later.
    std::vector<std::shared_ptr<pim::WSprite>> hotspots;
    std::vector<std::shared_ptr<Animation>> animations;

    // What every hotspot calls, so the venue's callback can be swapped.
    void getOnPress(const std::string& label);

    void deploy();
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    // Off the screen, kept for the next visit.
    void remove();
    void fadeOutHotspots();
    void fadeInHotspots();
    // Its own ambient track, "audio/Ambient<name>.mp3".
    void playAmbientMusic() const;

    void addMonster();
    void placeMonster();
    // Twice monsterSize, its bottom centre on monsterLocation.
    void placeArt(pim::WSprite& art) const;
    void moveMonster();

    void showInventoryButtons();
    void resetInventoryButtons() { showInventoryButtons(); }
    void removeInventoryButtons();

    void resize();
    void removeAndKill() override;

    // Label -> {"x", "y", "asset"}.
    void makeStrokeGlowHotspot(const platform::Json& table);

    void makeHiddenHotspot(const platform::Json& table);
    void makeDebugHotspot(const platform::Json& table);
    void makeAnimations(const platform::Json& table);
    void makeLabelHotspot(const platform::Json& table);

private:
    void makeHotSpot(const std::string& label, const platform::Json& entry, bool hidden);
    void makeSmoothScroll(const platform::Json& element);
    void makeLabelSpot(const std::string& label, const platform::Json& entry);
    void makeHotSpotGlow(const std::string& label, const platform::Json& entry);
    // The alpha a hotspot returns to after the hotspot fades.
    double restingAlpha(const pim::WSprite& hotspot) const;
    OnPress pressCallback();

    std::vector<const pim::WSprite*> hiddenHotspots;
    platform::Lifetime lifetime;
};
