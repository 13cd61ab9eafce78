#include "veskBits/VeskManifest.h"

// Placeholder until the script engine lands.
VeskManifest::VeskManifest(OnLoad onLoad) : onLoad(std::move(onLoad)) {}
VeskManifest::~VeskManifest() = default;
void VeskManifest::kill() {}
