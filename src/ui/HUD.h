#pragma once

// The heads-up display. So far only its menu entry point exists.
class HUD {
public:
    // Ends the game when kill is true (the script key ENDTHEGAMENOW).
    void menuButtonPressed(bool kill);

    bool killGame = false;
};
