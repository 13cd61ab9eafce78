#pragma once

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DisplayObject;
class Stage;

// Draws the display list through an SDL renderer, back to front, alpha
// multiplied down the tree, clip rectangles and masks as scissor boxes.
// Each pixel store becomes a texture once and again only after it changes;
// branches with filters are drawn into a picture once and redrawn only when
// something in them changes. Serves the window and the headless screen alike.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the background colour and draws the stage at its place in
    // the window; the caller presents.
    void render(const Stage& stage);

    std::uint32_t background = 0x000000;
    std::size_t textureCount() const { return textures.size(); }
    // The largest texture side, as the renderer reports it (0: no limit);
    // lower for a test to stand for a device with smaller textures.
    void setTextureLimit(int side) { maxTexture = side; }

    // Draws a pixel store through a transform: what the display list does
    // for each picture, open to measurements of the drawing itself.
    void drawPixels(const std::shared_ptr<const BitmapData>& pixels, const Matrix& matrix, double alpha,
                    bool smoothing);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::weak_ptr<const BitmapData> source;
        bool tooLarge = false; // reported once, never tried again
    };
    struct Filtered {
        std::weak_ptr<const DisplayObject> node;
        std::uint64_t signature = 0;
        bool painted = false;
        // None when too large for a store: drawn without its filters.
        std::shared_ptr<const BitmapData> pixels;
        Point origin;
    };
    using Clip = std::optional<Rectangle>;

    void drawNode(const DisplayObject& node, const Matrix& matrix, double alpha, const Clip& clip);
    void drawShape(const Graphics::Shape& shape, const Matrix& matrix, double alpha);
    void fill(const Rectangle& local, const Matrix& matrix, std::uint32_t rgb, double alpha);
    void setClip(const Clip& clip);
    SDL_Texture* textureFor(const std::shared_ptr<const BitmapData>& pixels);
    const Filtered& filteredPicture(const DisplayObject& node);
    void sweep();

    SDL_Renderer* sdl;
    // Textures hold premultiplied colour where the renderer can blend them
    // (no dark fringes on scaled edges); the software renderer cannot.
    bool premultiply = false;
    int maxTexture = 0;
    std::unordered_map<std::uint64_t, Texture> textures;
    std::unordered_map<const DisplayObject*, Filtered> filtered;
    std::uint64_t framesDrawn = 0;
};

} // namespace platform
