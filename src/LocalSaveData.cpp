#include "LocalSaveData.h"

// Placeholder until the settings file lands.
LocalSaveData::LocalSaveData() : SaveFile("tavSettings.txt") { selfRef = this; }
LocalSaveData::~LocalSaveData() { if (selfRef == this) selfRef = nullptr; }
void LocalSaveData::loadData(std::function<void(bool)> onComplete) { onComplete(false); }
void LocalSaveData::saveData() {}
void LocalSaveData::processData(bool) {}
