#pragma once

#include "platform/DisplayObject.h"
#include "platform/Stage.h"

// A player's pointer on the middle of an object, in stage coordinates.
inline platform::Point centreOf(const platform::DisplayObject& o)
{
    const auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

inline void pressOn(platform::Stage& stage, const platform::DisplayObject& o)
{
    const auto at = centreOf(o);
    stage.pointerDown(at.x, at.y);
}

// A press and a release over the object's middle.
inline void releaseOn(platform::Stage& stage, const platform::DisplayObject& o)
{
    pressOn(stage, o);
    const auto at = centreOf(o);
    stage.pointerUp(at.x, at.y);
}
