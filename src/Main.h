#pragma once

#include <string>

// The application shell. Only its audio entry points exist so far; the shell
// itself (window, start-up, screens) is built on top of them.
class Main {
public:
    static void playSound(const std::string& name = "Click", const std::string& channel = "Click");
    static void playMusic(const std::string& path);
    static void playMusicPlaylist(const std::string& id);
};
