#include "ui/HUD.h"

#include "RemoteSaveData.h"

void HUD::menuButtonPressed(bool kill)
{
    killGame = kill;
    if (kill)
        ++RemoteSaveData::numberOfGamesFinished;
}
