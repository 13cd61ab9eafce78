#include "Main.h"

// No audio backend exists yet: the calls are accepted and play nothing.
void Main::playSound(const std::string&, const std::string&) {}

void Main::playMusic(const std::string&) {}

void Main::playMusicPlaylist(const std::string&) {}
