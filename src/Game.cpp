#include "Game.h"

Game::Game(LoadCallback onLoad, MenuCallback onMenu)
    : onLoadCallback(std::move(onLoad)), onMenuCallback(std::move(onMenu))
{
}

Game::~Game() = default;

void Game::init() {}
void Game::loadAssets() {}
void Game::loadAssets2() {}
void Game::loadAssets3() {}
void Game::loadAssets4() {}
void Game::loadAssets5() {}
void Game::loadAssets6() {}
void Game::restart() {}
void Game::resize() {}
void Game::removeAndKill() { pim::WSprite::removeAndKill(); }
void Game::reloadVesk() {}
void Game::autoRunVesk() {}
void Game::showIntro() {}
void Game::newMonster() {}
void Game::cycleMonsterArt() {}
void Game::inventoryLoaded() {}
void Game::sceneHotspotClick(const std::string&) {}
void Game::startHotspot() {}
void Game::showVeskDialogue(const std::string&) {}
void Game::showDialogue() {}
void Game::showDice() {}
void Game::diceSound() {}
void Game::reallyShowDialogue() {}
void Game::switchVenueFromDialogue(const std::string&, bool) {}
void Game::buttonPressed(int) {}
void Game::clearDialogues() {}
void Game::switchVenue(const std::string&) {}
void Game::venueFadeIn() {}
void Game::keyDown(platform::KeyEvent&) {}
void Game::hideCoins() {}
void Game::unHideCoins() {}
void Game::setupDebugCanvas() {}
void Game::toggleDebugButtons() {}
