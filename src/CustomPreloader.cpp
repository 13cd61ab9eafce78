/*
 * Shows the artwork from the moment the preloader reaches the stage until loading has finished and
 * a countdown of ticks has run out. Reaching the stage places and fits the artwork once; onLoaded
 * starts the ticks, and the last one reports completion and drops the artwork. The preloader must
 * be owned by a shared_ptr by then, because tick takes a shared reference to itself.
 */
#include "CustomPreloader.h"

#include "Config.h"
#include "Logodrawing.h"
#include "platform/Event.h"
#include "platform/Stage.h"

CustomPreloader::CustomPreloader()
{
    loadArt = std::make_shared<platform::Bitmap>(std::make_shared<Logodrawing>(1306, 768), true);
    addedListener = addEventListener(platform::EventType::addedToStage, [this](platform::Event& e) { initStage(e); });
}

CustomPreloader::~CustomPreloader() { platform::EventLoop::instance().offFrame(ticking); }

void CustomPreloader::initStage(platform::Event&)
{
    removeEventListener(addedListener);
    init();
}

void CustomPreloader::init()
{
    if (inited)
        return;
    inited = true;
    addChildAt(loadArt, 0);
    resizeArt();
}

void CustomPreloader::resizeArt()
{
    const auto on = stage();
    if (!on || !loadArt)
        return;
    const double w = on->stageWidth(), h = on->stageHeight();
    // A portrait window has the two sides swapped in the fit.
    const bool landscape = w > h;
    // A 768 by 1024 window gets height 768 and a centre at 512, just like a 1024 by 768 one.
    loadArt->setHeight(landscape ? h : w);
    loadArt->scaleY += Config::BackdropZoomFactor;
    loadArt->scaleX = loadArt->scaleY;
    loadArt->x = (landscape ? w : h) / 2 - loadArt->width() / 2;
}

void CustomPreloader::resizeEvent(platform::Event&)
{
    init();
    resizeArt();
}

void CustomPreloader::onLoaded()
{
    // Ends an earlier countdown handler, so a repeated call does not count twice per frame.
    platform::EventLoop::instance().offFrame(ticking);
    ticking = platform::EventLoop::instance().onFrame(weak_from_this(), [this] { tick(); });
    tick();
}

void CustomPreloader::tick()
{
    // The first tick comes straight from onLoaded. With countdown 3 the third tick completes; with
    // the default 0 the first one does.
    if (--countdown > 0)
        return;
    const auto keep = shared_from_this(); // the application drops the preloader on completion
    platform::EventLoop::instance().offFrame(ticking);
    ticking = 0;
    complete();
    // Keeps a later init from adding the artwork, which is about to be null.
    inited = true;
    if (loadArt)
        removeChild(loadArt);
    loadArt.reset();
}
