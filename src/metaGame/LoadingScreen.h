#pragma once

#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/TextField.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Covers the window while the game starts or a new game loads: the loading
// backdrop, a progress bar revealed up to a fraction, and a caption below it.
class LoadingScreen : public pim::CachedSprite {
public:
    LoadingScreen();

    static inline const std::string backdropPicture = "img/metaScreens/loading/loading screen.png";
    static inline const std::string barPicture = "img/metaScreens/loading/bar.png";
    // The characters of a caption shown at most.
    static constexpr std::size_t captionLength = 200;

    // Shows the caption (none keeps the current one; a longer one is cut to
    // captionLength characters), centred on the design width, and the bar
    // from its left edge to the fraction (0 to 1) of its width.
    void update(const std::optional<std::string>& caption, double fraction);

    std::shared_ptr<pim::CachedSprite> bar;
    std::shared_ptr<platform::TextField> tf;
    // Reveals the bar; none until the first update.
    std::shared_ptr<pim::GreyBox> theMask;
};
