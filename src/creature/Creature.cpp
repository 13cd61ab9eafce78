#include "creature/Creature.h"

#include "pim/Assert.h"

// Placeholder until the stat store lands.
Creature::Creature(PressCallback onPress) : onPress(std::move(onPress)) {}
double Creature::fetch(const std::string&) { pim::Assert::noRun("Creature not built"); }
void Creature::set(const std::string&, double) { pim::Assert::noRun("Creature not built"); }
void Creature::modify(const std::string&, double) { pim::Assert::noRun("Creature not built"); }
void Creature::log(const std::string&) {}
bool Creature::checkAttribs(const std::string&) { pim::Assert::noRun("Creature not built"); }
bool Creature::ifCheck(double, const std::string&, double) { pim::Assert::noRun("Creature not built"); }
double Creature::calculateFormulaValue(const std::string&) { pim::Assert::noRun("Creature not built"); }
double Creature::getValueOfElement(const std::string&) { pim::Assert::noRun("Creature not built"); }
void Creature::applyEffects(const std::string&) { pim::Assert::noRun("Creature not built"); }
const std::vector<std::string>* Creature::artParts() const { return nullptr; }
