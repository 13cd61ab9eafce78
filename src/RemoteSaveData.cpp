#include "RemoteSaveData.h"

// Placeholder until the progress file lands.
RemoteSaveData::RemoteSaveData() : SaveFile("tavCloudSave.txt") { selfRef = this; }
RemoteSaveData::~RemoteSaveData() { if (selfRef == this) selfRef = nullptr; }
void RemoteSaveData::loadData(std::function<void(bool)> onComplete) { onComplete(false); }
void RemoteSaveData::saveData() {}
void RemoteSaveData::generateJson() {}
void RemoteSaveData::gainAchievement(const std::string&) {}
void RemoteSaveData::resetAchievements() {}
void RemoteSaveData::clearMonsterData() {}
void RemoteSaveData::storeMonsterData(Creature&) {}
void RemoteSaveData::processData(bool) {}
