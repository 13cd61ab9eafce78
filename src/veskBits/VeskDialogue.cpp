#include "veskBits/VeskDialogue.h"

#include "pim/Assert.h"

// Placeholder until the script engine lands.
std::shared_ptr<VeskDialogue> VeskDialogue::create(std::vector<std::string>, std::vector<int>,
                                                   std::shared_ptr<VeskDialogue>, int)
{
    pim::Assert::noRun("VeskDialogue not built");
}
std::shared_ptr<VeskDialogue> VeskDialogue::pressButton(int) { pim::Assert::noRun("VeskDialogue not built"); }
void VeskDialogue::kill() { parentDialogue.reset(); }
