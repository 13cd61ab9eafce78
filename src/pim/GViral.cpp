#include "pim/GViral.h"

namespace pim {

void GViral::executePending()
{
    if (!pendingFunction)
        return;
    // Cleared before the call, so the call may queue another.
    auto call = std::move(pendingFunction);
    auto argument = std::move(pendingArgument);
    removePending();
    call(argument);
}

void GViral::removePending()
{
    pendingFunction = nullptr;
    pendingArgument.clear();
    pendingBitmap.reset();
}

} // namespace pim
