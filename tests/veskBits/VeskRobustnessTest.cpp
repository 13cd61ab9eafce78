#include "veskBits/VeskFixture.h"

#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/Rndm.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"

// Scripts made of random pieces of the language: whatever they hold, a load
// and a walk through their nodes either work or raise a reported error; they
// never crash, hang or touch memory they should not (the sanitizers watch).
class VeskRobustnessTest : public VeskFixture {};

namespace {

const char* const pieces[] = {"{", "}", "{A.B}", "[", "]", "[Else]", "[Fun>50]", "[d6==Roll]",
    "[a and b]", "[x or]", "-> ", "-> [Else] ", "-> [Once] ", "[Once]", "[Back]", "[Goto=L1]", "[Goto=L3]", "[Goto=Nowhere]",
    "[Location=Hovel]", "[Return=Cave]", "[ENDTHEGAMENOW]", "[Fun+5 Time+1]", "[Item.Cake+1]", "[Item.Nope=1]",
    "[Fun++ Rest--]", "[Fun=", "$Fun", "$", "$5", "Text", " ", "#", "Okay.", "<icon>", "[Sound=Yay]",
    "[LifeStage=1]", "[ConstantTest=1]", "[1/0]", "[Fun%0]"};

std::string randomScript()
{
    std::string text;
    const int lines = pim::Rndm::integer(1, 30);
    for (int line = 0; line < lines; ++line) {
        text += std::string(static_cast<std::size_t>(line == 0 ? 0 : pim::Rndm::integer(0, 4)), '\t');
        // Enough labels that most scripts load and their nodes get walked.
        if (line == 0 || pim::Rndm::bool_(0.3))
            text += "{L" + std::to_string(line) + "} ";
        const int count = pim::Rndm::integer(1, 4);
        for (int i = 0; i < count; ++i)
            text += pieces[pim::Rndm::integer(0, std::size(pieces))];
        text += pim::Rndm::bool_(0.9) ? "\r\n" : "\n";
    }
    return text;
}

} // namespace

TEST_F(VeskRobustnessTest, RandomScriptsNeverCrash)
{
    platform::Diagnostics::setStrict(false);
    Inventory::allItems.push_back(std::make_shared<Item>("Cake", "Food"));
    int walked = 0;
    for (int round = 0; round < 400; ++round) {
        pim::Rndm::set_seed(round + 1);
        Game::hud.reset();
        package({{"Test.vesk", randomScript()}});
        startLoading();
        advance(0);
        if (!loaded)
            continue;
        platform::EventLoop::dispatch([&] {
            auto node = Game::vesk->getFromLabel(std::nullopt);
            for (int step = 0; node && node->buttons && !node->buttons->empty() && step < 20; ++step) {
                node = node->pressButton(pim::Rndm::integer(0, static_cast<double>(node->buttons->size())));
                ++walked;
            }
        });
    }
    EXPECT_GT(walked, 100);
    EXPECT_FALSE(platform::Diagnostics::lines().empty());
}
