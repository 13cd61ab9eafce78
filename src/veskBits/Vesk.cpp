#include "veskBits/Vesk.h"

#include "pim/Assert.h"
#include "veskBits/VeskDialogue.h"
#include "veskBits/VeskManifest.h"

// Placeholder until the script engine lands.
Vesk::Vesk(std::function<void()> onLoad) : onLoad(std::move(onLoad)) {}
Vesk::~Vesk() = default;
std::shared_ptr<VeskDialogue> Vesk::getFromLabel(const std::optional<std::string>&, const std::optional<std::string>&)
{
    pim::Assert::noRun("Vesk not built");
}
std::string Vesk::getNearestLabel(int) const { pim::Assert::noRun("Vesk not built"); }
std::optional<std::string> Vesk::getLabelAtLine(int) const { return std::nullopt; }
void Vesk::kill() {}
std::string Vesk::whereIs(int) const { return ""; }
