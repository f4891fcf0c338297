/*
 * Checks the asset build from source to result in a temporary folder: SVG sprites are written,
 * packed into an atlas and read back from disk through its index, and a faulty Csound file is put
 * through the sound build. The fixture's cache lasts through a test, so a second build in that
 * test meets what the first one stored. The packing test needs no files and works on images in
 * memory.
 */
#include <gmock/gmock.h>

#include <random>

#include "asset_build/atlas.h"
#include "asset_build/packing.h"
#include "asset_build/sound_source.h"
#include "platform/atlas_index.h"

namespace qx::asset_build {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Texel red{255, 0, 0, 255};
constexpr Texel blue{0, 0, 255, 255};

std::string svg(const std::string& attributes, const std::string& body = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )" + attributes + ">" +
           body + "</svg>";
}

class AssetBuild : public testing::Test {
protected:
    ~AssetBuild() override { fs::remove_all(root); }

    AtlasIndex build_atlas() {
        write_atlas(read_sprites(root / "sprites"), cache, root / "atlas");
        return AtlasIndex(read_file(root / "atlas/index.txt"));
    }

    /// The texel under a logical point of a frame, which may lie in its border.
    Texel texel_at(const AtlasIndex& index, const AtlasFrame& frame, Vec2 point) {
        // Converts by the share of the frame: in a box from -0.25 to 16.25, x = 15 lies 15.25 of
        // 16.5 along, so the texel is about 92 % across, whatever the level's resolution.
        const Vec2 from_corner = point - frame.logical.top_left();
        return Image::load(root / "atlas" / index.pages()[frame.page].file)
            .at(static_cast<int>(frame.texels.left + from_corner.x / frame.logical.width() * frame.texels.width()),
                static_cast<int>(frame.texels.top + from_corner.y / frame.logical.height() * frame.texels.height()));
    }

    const fs::path root = fs::temp_directory_path() / ("quarantix-assets-" + std::to_string(std::random_device{}()));
    // Declared after root, because members are initialised in that order and this path is built
    // from it.
    const Cache cache{root / "cache"};
};

TEST_F(AssetBuild, EachFrameIsTrimmedAndStaysInPlaceAtEveryLevel) {
    write_file(root / "sprites/gui/a.svg", svg(R"(width="4" height="4")"));
    write_file(root / "sprites/people/b.svg",
               svg(R"(width="64" height="32" data-frames="2" data-origin="8 16" data-density="2")",
                   R"(<rect x="8" y="8" width="16" height="8" fill="red"/>
                      <rect x="40" y="16" width="8" height="8" fill="blue"/>)"));
    const AtlasIndex index = build_atlas();

    EXPECT_EQ(index.frame(0, 0, 0).logical, Box{});
    // The first rectangle spans x 8 to 24 and y 8 to 16; less the origin {8, 16} that is 0 to 16
    // and -8 to 0. The border then adds 0.25 on each side.
    EXPECT_EQ(index.frame(1, 0, 0).logical, (Box{0, -8, 16, 0}.grown(0.25)));
    for (int level = 0; level <= 3; ++level) {
        // The scale halves from level to level: 2, 1, 0.5 and 0.25 select levels 0 to 3.
        EXPECT_EQ(index.level_for(1, 2.0 / (1 << level)), level);
        EXPECT_EQ(texel_at(index, index.frame(1, 0, level), {15, -1}), red);
        EXPECT_EQ(texel_at(index, index.frame(1, 1, level), {1, 7}), blue);
        // The border keeps the blue at zero alpha, since filtering towards transparent black would
        // darken the edge.
        EXPECT_EQ(texel_at(index, index.frame(1, 1, level), {-0.2, 7}), (Texel{0, 0, 255, 0})) << "a dark fringe";
    }
    EXPECT_NE(index.frame(0, 0, 0).page, index.frame(1, 0, 0).page);
    for (const AtlasPage& page : index.pages()) {
        EXPECT_EQ(Image::load(root / "atlas" / page.file).at(page.white.x, page.white.y), (Texel{255, 255, 255, 255}));
    }
}

TEST_F(AssetBuild, ATileFillsItsFrameAndFollowsTheFileThatItIncludes) {
    write_file(root / "sprites/ground/tile.svg",
               svg(R"(width="10" height="6" data-tiles="yes" data-density="1.25")",
                   R"(<xi:include href="_paint.svg"/><rect width="10" height="6"/>)"));
    // The second round changes just the included file, so a cache that looked at tile.svg alone
    // would give red again.
    for (const auto& [name, colour] : {std::pair{std::string("red"), red}, {"blue", blue}}) {
        write_file(root / "sprites/ground/_paint.svg", svg("", "<style>rect { fill: " + name + " }</style>"));
        const AtlasIndex index = build_atlas();
        const AtlasFrame& frame = index.frame(0, 0, 1);
        EXPECT_EQ(frame.logical, (Box{-5, -3, 5, 3}));
        // These points lie 0.1 outside the tile, where its border must be opaque, unlike the clear
        // border of an ordinary sprite.
        EXPECT_EQ(texel_at(index, frame, {-5.1, -3.1}), colour);
        EXPECT_EQ(texel_at(index, frame, {5.1, 3.1}), colour);
    }
}

TEST_F(AssetBuild, ABrokenSpriteFailsWithItsName) {
    const std::string size = R"(width="8" height="8" )";
    const std::pair<std::string, std::string> cases[] = {
        {svg(size, "<g>"), "line 1"},
        {svg(R"(width="8mm" height="8")"), "width"},
        {svg(size + R"(data-frames="1.5")"), "data-frames"},
        {svg(size + R"(data-shape="upright 4")"), "data-shape"},
        {svg(size + R"(data-orign="1 1")"), "data-orign"},
        {svg(size, R"(<xi:include href="_lost.svg"/>)"), "_lost.svg"},
        {svg(R"(width="2000" height="1")"), "larger than a page"},
    };
    for (const auto& [text, fault] : cases) {
        write_file(root / "sprites/props/spr_bad.svg", text);
        EXPECT_THAT([&] { build_atlas(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("spr_bad.svg"), HasSubstr(fault))));
    }
}

TEST_F(AssetBuild, ABrokenSoundFailsWithItsNameEveryTime) {
    write_file(root / "sounds/sd_bad.csd",
               "<CsoundSynthesizer>\n<CsInstruments>\ninstr 1\nnonsense 1\nendin\n</CsInstruments>\n"
               "<CsScore>\ni 1 0 1\n</CsScore>\n</CsoundSynthesizer>\n");
    // The second attempt uses the same cache, so a failure that had been stored as a result would
    // show here.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { write_sounds(read_sounds(root / "sounds"), cache, root / "ogg"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("sd_bad.csd")));
    }
}

TEST(Packing, SpillsOntoFurtherPagesInOrder) {
    const Image small(10, 10, red);
    const Image wide(page_side, 20, blue);
    // The wide image takes 20 rows of the first page and the tall one needs all but 8, so it opens
    // a second page. The last small image follows it there and does not go back to the first.
    const Image tall(20, page_side - 8, blue);
    const Packing packing = pack({&small, &wide, &tall, &small});

    ASSERT_EQ(packing.pages.size(), 2U);
    const int pages[] = {0, 0, 1, 1};
    for (int index = 0; index < 4; ++index) {
        const Spot spot = packing.spots[index];
        ASSERT_EQ(spot.page, pages[index]);
        EXPECT_EQ(packing.pages[spot.page].at(spot.x, spot.y), index % 3 == 0 ? red : blue);
    }
}

}  // namespace
}  // namespace qx::asset_build
