/*
 * Draws a stage and its overlay through SDL by walking the display tree depth first, passing
 * transform, alpha and clip down the recursion. Pixels go through textures kept by store id and
 * uploaded again when the store's version differs; a filtered branch is first painted in software
 * and kept under a signature of its look. Both caches refer weakly to what they were made from,
 * and a periodic sweep drops entries whose source is gone. Whether textures hold premultiplied
 * colour is settled in the constructor, and upload, blending and tinting must agree on it.
 */
#include "platform/Renderer.h"

#include "platform/Bitmap.h"
#include "platform/Diagnostics.h"
#include "platform/SoftwarePainter.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Folds a value into the running hash; the result depends on the order, so swapped children give
// another signature.
void mix(std::uint64_t& h, std::uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// Hashes the bit pattern, so the smallest change of a coordinate counts.
void mix(std::uint64_t& h, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mix(h, bits);
}

// What a filtered branch looks like in its own coordinates: if this is
// unchanged, its cached picture still holds.
void signature(const DisplayObject& node, bool isRoot, std::uint64_t& h)
{
    mix(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&node)));
    // The root's own position, scale, rotation and alpha are left out because they are applied
    // when the cached picture is drawn: moving or fading a filtered branch does not repaint it.
    if (!isRoot) {
        for (double v : {node.x, node.y, node.scaleX, node.scaleY, node.rotation, node.alpha})
            mix(h, v);
        mix(h, static_cast<std::uint64_t>(node.visible));
    }
    mix(h, static_cast<std::uint64_t>(node.filters.size()));
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        // The id tells one store from another, the version tells changes within the same store.
        mix(h, bitmap->bitmapData ? bitmap->bitmapData->id() : 0);
        mix(h, bitmap->bitmapData ? bitmap->bitmapData->version() : 0);
        mix(h, static_cast<std::uint64_t>(bitmap->smoothing));
    } else if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        mix(h, text->version());
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        mix(h, sprite->graphics().version());
        for (const auto& child : sprite->children())
            signature(*child, false, h);
    }
}

// Source-over for colour already multiplied by its alpha.
SDL_BlendMode premultipliedBlend()
{
    // The result is source + destination * (1 - source alpha), for colour and alpha alike; the
    // source is not multiplied by its alpha again.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_FRect toSdl(const Rectangle& r)
{
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width), static_cast<float>(r.height)};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : sdl(renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        maxTexture = std::min(info.max_texture_width, info.max_texture_height);
        // Premultiplied blending needs a custom blend mode, which the
        // software renderer refuses; probe it once on a tiny texture.
        if (SDL_Texture* probe = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
            premultiply =
                SDL_SetTextureBlendMode(probe, premultipliedBlend()) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
            SDL_DestroyTexture(probe);
        }
    }
}

Renderer::~Renderer()
{
    // An entry may hold no texture, when the picture was too large or the texture could not be
    // made.
    for (auto& [id, texture] : textures)
        if (texture.texture)
            SDL_DestroyTexture(texture.texture);
}

void Renderer::render(const Stage& stage)
{
    SDL_SetRenderDrawColor(sdl, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 255);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderClear(sdl);
    const Point origin = stage.originInWindow();
    // The stage's own transform applies first, then the shift to its origin in the window. The
    // overlay below is drawn without that shift, and after the stage, so it lies on top.
    drawNode(stage, Matrix{1, 0, 0, 1, origin.x, origin.y} * stage.transform(), 1, std::nullopt);
    if (const auto& overlay = stage.overlay())
        drawNode(*overlay, overlay->transform(), 1, std::nullopt);
    SDL_RenderSetClipRect(sdl, nullptr);
    if (++framesDrawn % 60 == 0)
        sweep();
}

// Rounds outward to whole pixels so that partly covered ones are kept: 10.4 to 20.2 becomes 10 to
// 21, a width of 11. No clip at all lifts the restriction.
void Renderer::setClip(const Clip& clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->right())), y1 = static_cast<int>(std::ceil(clip->bottom()));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(sdl, &r);
}

void Renderer::drawNode(const DisplayObject& node, const Matrix& m, double alpha, const Clip& parentClip)
{
    if (!node.visible || node.isMask())
        return;
    alpha *= clamp01(node.alpha);
    if (alpha <= 0)
        return;
    Clip clip = parentClip;
    if (node.clipRect) {
        const Rectangle box = m.mapRect(*node.clipRect);
        clip = clip ? clip->intersection(box) : box;
    }
    if (const auto& mask = node.mask()) {
        // The mask's bounds, in window coordinates through the root's transform.
        const DisplayObject* top = node.root();
        // The inverse leads from the root to the node and `m` from there to the window, so the
        // product maps root coordinates to the window. Only the mask's bounding box clips, not its
        // outline.
        const Matrix rootToWindow = m * node.matrixTo(top).inverted();
        const Rectangle box = rootToWindow.mapRect(mask->getBounds(top));
        clip = clip ? clip->intersection(box) : box;
    }
    if (clip && clip->isEmpty())
        return;
    if (clip != parentClip)
        setClip(clip);

    // The filtered picture stands for the whole branch, so the children are not visited. When
    // painting gave no pixels, the node is drawn below without its filters.
    const Filtered* filteredPixels = node.filters.empty() ? nullptr : &filteredPicture(node);
    if (filteredPixels && filteredPixels->pixels) {
        // The picture starts at its origin in the node's coordinates, not at 0, 0, so it is
        // shifted there before `m` applies.
        drawPixels(filteredPixels->pixels, m * Matrix{1, 0, 0, 1, filteredPixels->origin.x, filteredPixels->origin.y},
                   alpha, true);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        if (bitmap->bitmapData)
            drawPixels(bitmap->bitmapData, m, alpha, bitmap->smoothing);
    } else if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        drawPixels(text->picture(), m, alpha, true);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& shape : sprite->graphics().shapes())
            drawShape(shape, m, alpha);
        for (const auto& child : sprite->children())
            drawNode(*child, m * child->transform(), alpha, clip);
    }
    if (clip != parentClip)
        setClip(parentClip);
}

const Renderer::Filtered& Renderer::filteredPicture(const DisplayObject& node)
{
    std::uint64_t sig = 0;
    signature(node, true, sig);
    for (const Filter& f : node.filters)
        mix(sig, static_cast<std::uint64_t>(f.index()));
    // Entries are keyed by address, which a new node may reuse after the old one is gone; the
    // stored weak pointer must therefore still lead to this very node.
    Filtered& entry = filtered[&node];
    const auto owner = std::static_pointer_cast<const DisplayObject>(node.weak_from_this().lock());
    if (entry.painted && entry.signature == sig && entry.node.lock() == owner)
        return entry;
    const SoftwarePainter::Picture picture = SoftwarePainter::paintFiltered(node, Matrix{});
    // Kept apart from `pixels`, so a painting that gave none is remembered too and not repeated
    // every frame.
    entry.painted = true;
    entry.node = owner;
    entry.signature = sig;
    entry.pixels = picture.pixels;
    entry.origin = picture.origin;
    return entry;
}

// Gives the texture for a pixel store, uploading only when there is none yet or the store's
// version has moved on. The result is null for a store that is too large or when SDL makes no
// texture; the latter is tried again at the next draw.
SDL_Texture* Renderer::textureFor(const std::shared_ptr<const BitmapData>& pixels)
{
    Texture& entry = textures[pixels->id()];
    // A store's size never changes, so one too large stays so.
    if (entry.tooLarge || (entry.texture && entry.version == pixels->version()))
        return entry.texture;
    const int w = pixels->width(), h = pixels->height();
    // A limit of 0 is taken as no limit.
    if (maxTexture > 0 && (w > maxTexture || h > maxTexture)) {
        Diagnostics::report("A picture of " + std::to_string(w) + " x " + std::to_string(h) +
                            " is larger than the renderer's textures (" + std::to_string(maxTexture) +
                            " pixels a side); not drawn");
        entry.tooLarge = true;
        // Keeps the sweep from dropping this entry while the store lives; a new entry would report
        // the picture again.
        entry.source = pixels;
        return nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!entry.texture)
            return nullptr;
        SDL_SetTextureBlendMode(entry.texture, premultiply ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    }
    if (premultiply) {
        std::vector<std::uint32_t> converted(pixels->pixels(), pixels->pixels() + static_cast<std::size_t>(w) * h);
        for (std::uint32_t& p : converted) {
            const std::uint32_t a = p >> 24;
            // Multiplies by alpha with rounding, in whole numbers: 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100. Each channel is read from `p` before the line below overwrites it.
            auto c = [&](int shift) { return ((((p >> shift) & 0xFF) * a + 127) / 255) << shift; };
            p = (a << 24) | c(16) | c(8) | c(0);
        }
        SDL_UpdateTexture(entry.texture, nullptr, converted.data(), w * 4);
    } else {
        SDL_UpdateTexture(entry.texture, nullptr, pixels->pixels(), w * 4);
    }
    entry.version = pixels->version();
    entry.source = pixels;
    return entry.texture;
}

void Renderer::drawPixels(const std::shared_ptr<const BitmapData>& pixels, const Matrix& m, double alpha,
                          bool smoothing)
{
    if (!pixels || pixels->width() == 0 || pixels->height() == 0)
        return;
    SDL_Texture* texture = textureFor(pixels);
    if (!texture)
        return;
    const auto a8 = static_cast<Uint8>(std::lround(clamp01(alpha) * 255));
    SDL_SetTextureAlphaMod(texture, a8);
    // Premultiplied colour has to fade along with its alpha, or a faded picture would add its full
    // colour to what lies behind.
    if (premultiply)
        SDL_SetTextureColorMod(texture, a8, a8, a8);
    SDL_SetTextureScaleMode(texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const double w = pixels->width(), h = pixels->height();
    // Lengths of the mapped unit axes, which are the scales once rotation is set aside. The axes
    // are orthogonal when their dot product is near zero, with a tolerance that grows with the
    // scale; a positive determinant means no mirroring.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const bool orthogonal = std::abs(m.a * m.c + m.b * m.d) < 1e-9 * std::max(1.0, sx * sy);
    const bool positive = m.a * m.d - m.b * m.c > 0;
    if (m.isAxisAligned() && m.a > 0 && m.d > 0) {
        const SDL_FRect dst = toSdl({m.tx, m.ty, w * m.a, h * m.d});
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
    } else if (orthogonal && positive) {
        const SDL_FRect dst = toSdl({m.tx, m.ty, w * sx, h * sy});
        // Turns about the rectangle's top left corner, the point `m` maps 0, 0 to. With a = 0 and
        // b = 1 the angle is 90 degrees, clockwise on screen.
        const SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(sdl, texture, nullptr, &dst, std::atan2(m.b, m.a) * 180 / 3.14159265358979323846, &centre,
                          SDL_FLIP_NONE);
    } else {
        // Skewed or mirrored: two triangles.
        const Point corners[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // SDL_RenderGeometry takes its tint from the vertices and ignores the texture's colour and
        // alpha modulation, so the same values are given again here.
        const SDL_Color tint{a8, a8, a8, a8};
        const SDL_Color white{255, 255, 255, a8};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)},
                    premultiply ? tint : white,
                    {uv[i][0], uv[i][1]}};
        // The two triangles share the diagonal from corner 0 to corner 2.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, texture, v, 4, order, 6);
    }
}

void Renderer::fill(const Rectangle& local, const Matrix& m, std::uint32_t rgb, double alpha)
{
    if (local.width <= 0 || local.height <= 0 || alpha <= 0)
        return;
    // Rounded to the nearest step: 0.5 becomes 128.
    const auto a8 = static_cast<Uint8>(std::lround(clamp01(alpha) * 255));
    const Uint8 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (m.isAxisAligned()) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, r, g, b, a8);
        const SDL_FRect box = toSdl(m.mapRect(local));
        SDL_RenderFillRectF(sdl, &box);
        return;
    }
    const Point corners[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                              m.apply({local.right(), local.bottom()}), m.apply({local.x, local.bottom()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, {r, g, b, a8}, {0, 0}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, nullptr, v, 4, order, 6);
}

void Renderer::drawShape(const Graphics::Shape& shape, const Matrix& m, double alpha)
{
    // The fill goes first so that the line lies over it.
    if (shape.filled)
        fill(shape.rect, m, shape.fillColor, shape.fillAlpha * alpha);
    if (!shape.stroked)
        return;
    const double lineAlpha = shape.lineAlpha * alpha;
    // A line with a width is made of bands in the shape's own coordinates, so it scales with the
    // shape.
    if (shape.lineWidth > 0) {
        for (const Rectangle& band : shape.lineBands())
            fill(band, m, shape.lineColor, lineAlpha);
        return;
    }
    // A line of width 0 is laid out after mapping to the window, so scaling does not thicken it;
    // the identity matrix keeps it from being mapped twice.
    for (const Rectangle& line : Graphics::Shape::hairlines(m.mapRect(shape.rect)))
        fill(line, Matrix{}, shape.lineColor, lineAlpha);
}

// Frees textures whose pixel store is gone and forgets filtered pictures whose node is gone. Until
// then such entries only take memory, since drawing starts from living nodes.
void Renderer::sweep()
{
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(filtered, [](const auto& entry) { return entry.second.node.expired(); });
}

} // namespace platform
