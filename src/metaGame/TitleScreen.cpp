/*
 * Builds the front page, animates it and turns the player's choice into a single call of onPlay.
 * The constructor lays out the pictures and registers a frame callback; on each frame tick turns
 * the ring of medals and, with no options or credits screen open, picks the medal to enlarge. A
 * press on play goes through exitAnimation to clickPlay, which tears the page down before it calls
 * out. The pointers optionsScreen, creditsScreen, confirm and cancel double as the record of what
 * is open, which backPressed goes by. The frame callback holds a bare this, so stopTicking must
 * run before the screen goes.
 */
#include "metaGame/TitleScreen.h"

#include "Config.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "metaGame/Badges.h"
#include "pim/GViral.h"
#include "pim/SteamWorks.h"
#include "pim/Utils.h"
#include "platform/Application.h"
#include "platform/Filter.h"
#include "platform/PictureCache.h"
#include "platform/Tween.h"

#include <cmath>

namespace {

const std::string folder = "img/metaScreens/title/";
// Where the share texts send people.
const std::string webSite = "https://hatchling.example.org";

} // namespace

TitleScreen::TitleScreen(PlayCallback play) : onPlay(std::move(play))
{
    const double width = Main::dimensions.x, height = Main::dimensions.y;
    const double margin = Config::UIDistanceFromScreenEdge;

    backdrop = addChild(std::make_shared<pim::CachedSprite>(backdropPicture));
    backdrop->filters = {platform::BlurFilter{4, 4, 3}};
    // Enlarged before it is placed: the picture grows from its top-left corner, so centring it
    // first would leave it shifted. The factor is added, not multiplied: 0.1 on a scale of 1.5
    // gives 1.6.
    backdrop->set_scale(backdrop->get_scale() + Config::BackdropZoomFactor);
    backdrop->set_centerX(width / 2);
    backdrop->set_top(0);

    addMedals();

    logo = addChild(std::make_shared<pim::CachedSprite>(folder + "logo.png"));
    logo->set_centerLocation({width / 2, height / 2 - 40});

    // Needs the logo in place and at rest, since the button takes its layer and its top from it;
    // the logo's entrance starts further down.
    generatePlayButton();

    exitButton = button("exit.png", [this] { showExitConfirm(); });
    exitButton->y = height - margin - exitButton->get_bottom(); // measured alone: its own box

    settingsButton = addChild(button("settings.png", [this] { showOptions(); }));
    settingsButton->set_top(margin);

    creditsButton = addChild(button("credits.png", [this] { showCredits(); }));
    creditsButton->set_bottom(height - margin);

    fb = std::make_shared<pim::CachedSprite>("img/facebook-icon.png", true);
    twitter = std::make_shared<pim::CachedSprite>("img/twitter-icon.png", true);

    // Only a public build animates: the page fades in over half a second while the logo springs up
    // from y = height. Other builds show it finished at once.
    if (Config::publicBuild) {
        // The screen can be tweened only once something holds it.
        alpha = 0;
        onStage([this] {
            platform::Tweens::to(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), 0.5,
                                 {{"alpha", 1}}, platform::eased(platform::Ease::quadIn));
        });
        platform::Tweens::from(logo, 1.5, {{"y", height}}, platform::eased(platform::Ease::elasticOut));
    }
    // Comes last because it places the corner buttons built above.
    resize();
}

TitleScreen::~TitleScreen() { stopTicking(); }

std::vector<std::string> TitleScreen::pictures()
{
    // The backdrop's path lies under this same folder, so it needs no entry of its own.
    std::vector<std::string> all = platform::PictureCache::picturesIn(folder);
    const std::vector<std::string> medals = platform::PictureCache::picturesIn("img/metaScreens/medal/");
    all.insert(all.end(), medals.begin(), medals.end());
    return all;
}

std::shared_ptr<pim::CachedSprite> TitleScreen::button(const std::string& picture, std::function<void()> press,
                                                      double growth)
{
    // Centred on its origin, so the growth under the pointer spreads evenly instead of pushing the
    // button right and down.
    auto b = std::make_shared<pim::CachedSprite>(folder + picture, true);
    b->mouseListen(std::move(press));
    b->bubbleOnMouseOver(growth);
    return b;
}

void TitleScreen::addMedals()
{
    for (const auto& [id, entry] : Badges::allItems.items()) {
        // A catalogue entry without a title or description still gets a medal, with empty text.
        auto medal = addChild(std::make_shared<Badge>(id, entry.value("title", ""), entry.value("description", "")));
        medal->parentFadeOut = [this] { fadeOut(); };
        medal->parentFadeIn = [this] { fadeIn(); };
        badges.push_back(medal);
    }
    // The ring starts from zero degrees, and an earlier callback is dropped so that two never turn
    // it at once.
    ticks = 0;
    stopTicking();
    // Built before anything holds the screen: the destructor drops the tick.
    ticking = platform::EventLoop::instance().onFrame([this] { tick(); });
}

void TitleScreen::stopTicking()
{
    // Zero means no callback is registered, which lets cleanUp and the destructor both call this.
    if (ticking)
        platform::EventLoop::instance().offFrame(ticking);
    ticking = 0;
}

void TitleScreen::tick()
{
    ++ticks;
    // A hundredth of a degree per frame, so a full turn takes 36000 frames.
    moveMedals(ticks / 100.0);
    // The ring goes on turning under an open screen, but no medal is told to grow or shrink.
    if (optionsScreen || creditsScreen)
        return;

    const double px = mouseX(), py = mouseY();
    // Starting from the limit means a medal must be strictly closer than it to count. With none
    // that close, nearest stays null and all of them shrink; on a tie the earlier medal wins.
    double best = Config::AchievementMouseOverDistance;
    std::shared_ptr<Badge> nearest;
    for (const auto& medal : badges) {
        const platform::Point at = medal->get_location();
        const double distance = std::hypot(at.x - px, at.y - py);
        if (distance < best) {
            best = distance;
            nearest = medal;
        }
    }
    for (const auto& medal : badges)
        if (medal != nearest)
            medal->shrink();
    if (nearest)
        nearest->grow();
}

void TitleScreen::moveMedals(double angle)
{
    const double radius = Config::AchievementOrbitDistance;
    const double centreX = Main::dimensions.x / 2, centreY = Main::dimensions.y / 2;
    // Eight medals stand 45 degrees apart; an empty ring skips the division by zero.
    const double step = badges.empty() ? 0 : 360.0 / static_cast<double>(badges.size());
    for (std::size_t i = 0; i < badges.size(); ++i) {
        const double a = pim::Utils::toRad(angle + static_cast<double>(i) * step);
        // Zero degrees is the top and angles run clockwise, as y grows downwards: with a radius of
        // 100, a medal at 90 degrees sits 100 to the right of the centre and level with it.
        badges[i]->set_location({centreX + radius * std::sin(a), centreY - radius * std::cos(a)});
    }
}

void TitleScreen::generatePlayButton()
{
    if (playButton)
        playButton->removeAndKill();
    // The saved record decides only the picture. What a press does is settled in clickedPlay, by
    // whether a live game exists.
    const bool saved = RemoteSaveData::monsterStats.is_object() && RemoteSaveData::monsterStats.contains("properties");
    playButton = button(saved ? "resume button.png" : "play button.png", [this] { clickedPlay(); }, 1.1);
    // One place above the logo, so a button rebuilt later returns to the same layer instead of
    // landing on top of everything.
    addChildAt(playButton, static_cast<std::size_t>(getChildIndex(logo.get()) + 1));
    playButton->set_top(logo->get_bottom());
    playButton->set_centerX(Main::dimensions.x / 2 - 25);
}

void TitleScreen::clickedPlay()
{
    // Without a live game there is nothing to resume, so the press starts a new one. Returning
    // here also keeps the sound from playing twice.
    if (!Main::thisRef || !Main::thisRef->game) {
        clickedNewGame();
        return;
    }
    Main::playSound();
    exitAnimation([this] { clickPlay(false); });
}

void TitleScreen::clickedNewGame()
{
    Main::playSound();
    exitAnimation([this] { clickPlay(true); });
}

void TitleScreen::exitAnimation(std::function<void()> then)
{
    // Without the animation the step runs inside the press itself, so the screen may be let go
    // before this returns.
    if (!Config::publicBuild) {
        then();
        return;
    }
    // The step passed in holds a bare this, so the tween keeps a weak pointer beside it and skips
    // the step if the screen has gone in the meantime.
    std::weak_ptr<TitleScreen> self = std::static_pointer_cast<TitleScreen>(shared_from_this());
    platform::Tweens::to(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), 0.5, {{"alpha", 0}},
                         platform::eased(platform::Ease::quadIn, [self, then = std::move(then)] {
                             if (self.lock())
                                 then();
                         }));
    platform::Tweens::to(logo, 0.45, {{"y", Main::dimensions.y}}, platform::eased(platform::Ease::elasticOut));
}

void TitleScreen::clickPlay(bool newGame)
{
    // A second press during the half-second fade starts another animation that also ends here; the
    // flag makes it do nothing.
    if (played)
        return;
    played = true;
    const auto keep = weak_from_this().lock(); // the callback lets go of the screen
    // Torn down before the call, so whoever receives the choice meets a page that has stopped
    // ticking and dropped its parts.
    cleanUp();
    auto play = std::move(onPlay);
    onPlay = nullptr;
    if (play)
        play(newGame);
}

void TitleScreen::backPressed()
{
    // Closes what is open before asking anything: with nothing open, one press brings up the exit
    // question and the next takes it away.
    if (optionsScreen)
        optionsScreen->backPressed();
    else if (creditsScreen)
        creditsScreen->backPressed();
    else if (confirm || cancel)
        clearExitDialogues();
    else
        showExitConfirm();
}

void TitleScreen::showOptions()
{
    clearExitDialogues();
    Main::playSound();
    // While this pointer is set, tick leaves the medals' size alone and Back goes to the options
    // screen.
    optionsScreen = addChild(std::make_shared<OptionsScreen>([this] { returnFromOptions(); }));
}

void TitleScreen::returnFromOptions()
{
    optionsScreen.reset();
    // Reads the saved record again, so the button shows play or resume as things stand after the
    // options.
    generatePlayButton();
}

void TitleScreen::showCredits()
{
    clearExitDialogues();
    Main::playSound();
    creditsScreen = addChild(std::make_shared<CreditsScreen>([this] { returnFromCredits(); }));
}

void TitleScreen::returnFromCredits() { creditsScreen.reset(); }

void TitleScreen::showExitConfirm()
{
    // An open pair goes first, so asking again replaces it instead of stacking a second one.
    clearExitDialogues();
    Main::playSound();
    const double left = -Main::extraBits + 20;
    confirm = addChild(std::make_shared<ResponseButton>("Quit the Game :(", 1));
    confirm->set_left(left);
    confirm->set_centerY(Main::dimensions.y / 2);
    confirm->slideInFromLeft(1);
    confirm->mouseListen([this] { clickedQuit(); });

    cancel = addChild(std::make_shared<ResponseButton>("Keep Playing!", 2));
    cancel->set_left(left);
    // Hung from the first button's bottom edge: if that ends at 330, this one starts at 355.
    cancel->set_top(confirm->get_bottom() + 25);
    cancel->slideInFromLeft(2);
    cancel->mouseListen([this] { clearExitDialogues(); });
}

void TitleScreen::clearExitDialogues() { ResponseButton::clearPair(confirm, cancel); }

void TitleScreen::clickedQuit()
{
    pim::SteamWorks::kill();
    platform::Application::instance().exit();
}

void TitleScreen::resize()
{
    // The pair was placed by the earlier extraBits, so it is closed rather than moved.
    clearExitDialogues();
    const double margin = Config::UIDistanceFromScreenEdge;
    // The visible area reaches extraBits past the layout on both sides. With extraBits 100, a
    // margin of 10 and a layout 800 wide, the left edge here is -90 and the credits button's right
    // edge is 890.
    settingsButton->set_left(-Main::extraBits + margin);
    exitButton->x = -Main::extraBits + margin - exitButton->get_left();
    creditsButton->set_right(Main::dimensions.x + Main::extraBits - margin);
}

void TitleScreen::setBadgeVisibility()
{
    for (const auto& medal : badges)
        medal->setVisibility();
}

void TitleScreen::fadeControls(double alpha)
{
    // Only alpha changes, so the controls keep their places and fadeIn has nothing to rebuild.
    for (const auto& control : {settingsButton, exitButton, creditsButton, logo, playButton})
        platform::Tweens::to(control, 0.3, {{"alpha", alpha}});
}

void TitleScreen::fadeOut() { fadeControls(0); }

void TitleScreen::fadeIn() { fadeControls(1); }

void TitleScreen::postTweet()
{
    clearExitDialogues();
    // GViral's posting calls have empty bodies, so closing the exit question is all that happens
    // here and in postFB.
    pim::GViral::postTweet("Check out this awesome game called Tavrel! " + webSite);
}

void TitleScreen::postFB()
{
    clearExitDialogues();
    pim::GViral::postToFacebookWall("Check out this awesome game called Tavrel!");
}

void TitleScreen::cleanUp()
{
    clearExitDialogues();
    stopTicking();
    for (const auto& medal : badges) {
        medal->removeAndKill();
        removeChild(medal.get());
    }
    badges.clear();
    // Walks the addresses of the members, so reset empties the members themselves and a later call
    // skips them.
    for (auto* part : {&fb, &twitter, &creditsButton, &backdrop, &logo, &playButton, &exitButton, &settingsButton}) {
        if (*part)
            (*part)->removeAndKill();
        part->reset();
    }
    if (creditsScreen)
        creditsScreen->removeAndKill(); // tells returnFromCredits
    creditsScreen.reset();
    if (optionsScreen)
        optionsScreen->removeAndKill();
    optionsScreen.reset();
}
