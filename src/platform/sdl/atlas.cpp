/*
 * Turns sprites and meshes into batched triangles, and loads the atlas pages they need. Both ways
 * of drawing ask the index for the level that suits the scale on screen, then fetch that frame's
 * page and hand its texels to the batch. A page without a texture brings in its whole set, decoded
 * on several threads and uploaded on the calling one. The list of pages runs parallel to the
 * index's and is never resized after construction, because the batch keeps a pointer to the page
 * in use.
 */
#include "platform/sdl/atlas.h"

#include <SDL_image.h>

#include <future>
#include <map>

namespace qx::sdl {
namespace {

constexpr Uint32 pixel_format = SDL_PIXELFORMAT_RGBA32;

// Rounds the edges and takes the size from them, so that boxes that share an edge still meet. From
// 0.4 to 2.6 gives 0 to 3, a width of 3, where rounding the width of 2.2 would give 2.
SDL_Rect rounded(const Box& box) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(box.left), whole(box.top), whole(box.right) - whole(box.left), whole(box.bottom) - whole(box.top)};
}

// Measured from the sprite's origin, as the frames' logical boxes are: with a size of 100 by 50
// and the origin at its middle, uv (1, 0) is (50, -25).
Vec2 logical_point(const Sprite& sprite, Vec2 uv) {
    return Vec2{uv.x * sprite.size.x, uv.y * sprite.size.y} - sprite.origin;
}

/// Where a logical point of the sprite lies in the frame's texels. A point off the frame is held to its edge.
Vec2 texel_under(const AtlasFrame& place, Vec2 logical) {
    // The division below needs a frame with some width, which the mesh drawing checks before it
    // comes here.
    const Vec2 inside = logical - place.logical.top_left();
    return {place.texels.left + place.texels.width() * std::clamp(inside.x / place.logical.width(), 0.0, 1.0),
            place.texels.top + place.texels.height() * std::clamp(inside.y / place.logical.height(), 0.0, 1.0)};
}

/// Room pixels to a logical pixel of its sprite, judged by the first triangle.
double stretch(const Mesh& mesh) {
    // Two sides of the triangle serve as axes, so this is the root of an area, and the ratio of
    // two such roots is one of lengths. Sides of 10 on the sprite and 30 in the room give 3. A
    // flat triangle has no ratio and counts as 1.
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return Transform{{}, b - a, c - a}.magnification(); };
    const auto logical = [&](int corner) { return logical_point(*mesh.sprite, mesh.vertices[corner].uv); };
    const double on_sprite = area(logical(0), logical(1), logical(2));
    const double in_room = area(mesh.vertices[0].position, mesh.vertices[1].position, mesh.vertices[2].position);
    return on_sprite > 0 && in_room > 0 ? in_room / on_sprite : 1;
}

template <class ToVertex>
void add_triangles(Batch& batch, const std::vector<MeshVertex>& vertices, ToVertex to_vertex) {
    // One or two vertices left over at the end are ignored.
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        batch.triangle({to_vertex(vertices[first]), to_vertex(vertices[first + 1]), to_vertex(vertices[first + 2])});
    }
}

}  // namespace

AtlasIndex read_atlas_index(const AssetFolder& assets) {
    const auto text = assets.read("atlas/index.txt");
    if (!text) throw std::runtime_error("cannot find the game's assets in " + assets.path());
    return AtlasIndex(*text);
}

Atlas::Atlas(SDL_Renderer* renderer, const AssetFolder& assets, const AtlasIndex& index)
    : renderer_(renderer), assets_(assets), index_(index), pages_(index.pages().size()) {}

void Atlas::draw(Batch& batch, const Sprite& sprite, int frame, const Transform& plane, SDL_Color colour) {
    const AtlasFrame& place = index_.frame(sprite.index, frame, index_.level_for(sprite.index, plane.magnification()));
    // A frame without width has nothing to show, and does not cause its page to be loaded.
    if (place.logical.width() > 0) batch.picture(page(place.page), place.texels, plane, place.logical, colour);
}

void Atlas::draw(Batch& batch, const Mesh& mesh, const Transform& plane) {
    // The stretch below reads the first three vertices.
    if (mesh.vertices.size() < 3) return;
    if (!mesh.sprite) {
        // Plain corners take the white point of whichever page is in use, so they do not break the
        // batch.
        return add_triangles(batch, mesh.vertices, [&](const MeshVertex& vertex) {
            return batch.plain(plane(vertex.position), tint(vertex.colour, vertex.alpha));
        });
    }
    const Sprite& sprite = *mesh.sprite;
    const int level = index_.level_for(sprite.index, plane.magnification() * stretch(mesh));
    const AtlasFrame& place = index_.frame(sprite.index, mesh.frame, level);
    if (place.logical.width() <= 0) return;
    const Page& source = page(place.page);
    // Must come before the triangles are added, since their texture coordinates hold for this page
    // alone.
    batch.use(source);
    add_triangles(batch, mesh.vertices, [&](const MeshVertex& vertex) {
        const Vec2 texel = texel_under(place, logical_point(sprite, vertex.uv));
        return SDL_Vertex{point(plane(vertex.position)), tint(vertex.colour, vertex.alpha),
                          source.uv(texel.x, texel.y)};
    });
}

Surface Atlas::cut_out(const Sprite& sprite, double scale) const {
    const AtlasFrame& place = index_.frame(sprite.index, 0, index_.level_for(sprite.index, scale));
    const SDL_Rect whole = rounded(Box::between({}, sprite.size * scale));
    Surface picture(require(SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 32, pixel_format), "out of memory"));
    // The logical box is measured from the origin. Adding the origin back gives its place from the
    // sprite's top left corner, where the picture starts.
    const Vec2 corner = (place.logical.top_left() + sprite.origin) * scale;
    const SDL_Rect from = rounded(place.texels);
    SDL_Rect to = rounded(Box::between(corner, corner + place.logical.size() * scale));
    // The decoded page is a temporary that lives until the stretch is done. Both surfaces have the
    // same pixel format, which the stretch requires.
    if (SDL_IntersectRect(&to, &whole, &to)) SDL_SoftStretchLinear(load(place.page).get(), &from, picture.get(), &to);
    return picture;
}

const Page& Atlas::page(int number) {
    if (!pages_[number].texture) load_set_of(number);
    return pages_[number];
}

/// Decoding is most of the work, and may go on side by side. Only this thread may make textures.
void Atlas::load_set_of(int number) {
    // SDL_image would start itself in every thread at once.
    IMG_Init(IMG_INIT_PNG);
    // If one image fails, its exception comes out of get() on this thread, and the destructors of
    // the other futures wait for their threads. So none of them outlives this call.
    std::map<int, std::future<Surface>> images;
    for (int other = 0; other < std::ssize(pages_); ++other) {
        if (index_.pages()[other].set() != index_.pages()[number].set()) continue;
        images[other] = std::async(std::launch::async, &Atlas::load, this, other);
    }
    for (auto& [other, image] : images) upload(other, *image.get());
}

void Atlas::upload(int number, SDL_Surface& image) {
    const AtlasPage& record = index_.pages()[number];
    Page& page = pages_[number];
    page.texture.reset(require(SDL_CreateTextureFromSurface(renderer_, &image), "cannot make a texture"));
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    // Set before the white point, which is worked out with it. On a page 2048 wide, texel 1024
    // becomes 0.5.
    page.texel = {1 / record.size.x, 1 / record.size.y};
    page.white = page.uv(record.white.x, record.white.y);
}

Surface Atlas::load(int page) const {
    const std::string name = "atlas/" + index_.pages()[page].file;
    Surface image(require(IMG_Load_RW(assets_.open(name), 1), "cannot read " + name));
    if (image->format->format == pixel_format) return image;
    return Surface(require(SDL_ConvertSurfaceFormat(image.get(), pixel_format, 0), "cannot read " + name));
}

}  // namespace qx::sdl
