/*
 * Checks what the canvas draws, down to the pixels, and when its pictures are rasterised and sent
 * to the texture. The first kind of test reads colours from a screenshot through ColorsAt. The
 * second drives a DrawList by hand, where one Gather stands for one drawn frame, and counts the
 * pixels that the Atlas hands over for upload. That count is taken away by reading it, so a test
 * reads it once to drop what came before and again to measure. The fixture has its own pictures
 * and its own root folder.
 */
#include <regex>

#include "engine/assets/assets.h"
#include "engine/canvas/atlas.h"
#include "engine/canvas/cut_out.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/picture_file.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/shine.h"
#include "engine/core/global.h"
#include "engine/render/gpu_memory.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "support/canvas_test.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

// Draws at a quarter of the reference size, on black, with pictures of its own.
class DrawingTest : public CanvasTest {
 protected:
  // The order matters: the font is read from the usual root and copied before the root moves to
  // the temporary folder. The black sheet lies on the base canvas, so a point with nothing over it
  // reads as black.
  DrawingTest() {
    Screen::Resize(270, 480);
    AddRect(canvas, Canvas::Size()).Add<Image>(Sprite(), Rgba::Hex(0));
    folder.Write("fonts/Black.otf", Assets::ReadText("fonts/Black.otf"));
    Assets::SetRoot(folder.Path());
    // A red frame, green along its top, round a blue middle.
    folder.Write("art/frame.svg", R"(<svg stroke-width="7" width="200" height="200"
        data-slice="80 80 80 80"><rect width="200" height="200" fill="#f00"/>
        <rect width="200" height="80" fill="#0f0"/>
        <rect x="80" y="80" width="40" height="40" fill="#00f"/></svg>)");
    folder.Write(
        "art/disc.svg",
        R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
  }

  // A letter for the colour at each point, given in canvas units from the middle.
  std::string ColorsAt(std::initializer_list<Vec2> points) {
    // Each call draws the scene afresh, so changes made just before it are seen.
    const Screenshot shot = TakeScreenshot();
    std::string letters;
    for (const Vec2& point : points) {
      // Canvas units become pixels: at a quarter of the size, -340 is 85 pixels left of the
      // middle.
      const Rgba color = shot.At(Screen::Size() / 2.0f + point * Canvas::ScaleFactor());
      // Red counts 1, green 2 and blue 4, which picks the letter: red and green make 3, "Y", all
      // three make 7, "W", and none makes ".".
      letters += ".RGYBMCW"[(color.r > 0.5f) + 2 * (color.g > 0.5f) + 4 * (color.b > 0.5f)];
    }
    return letters;
  }

  // Taking the uploads empties the list, so a second call counts only what was added since.
  static std::size_t TakeUploadedPixels() {
    std::size_t pixels = 0;
    for (const auto& upload : Global<Atlas>().TakeUploads()) pixels += upload.pixmap.pixels.size();
    return pixels;
  }

  TempFolder folder;
  // On a canvas of order 1, so it lies over whatever a test adds to the base canvas.
  Node& node = AddRect(Scenes::KeepAlive().AddChild().Add<Canvas>(1).GetNode(), {800, 400});
};

TEST_F(DrawingTest, ASlicedBorderKeepsItsSizeUntilItNoLongerFits) {
  Image& image = node.Add<Image>("frame");
  // The border is 80 wide on each side of the 800 by 400 rectangle: -340 lies in it and -280 past
  // it. Above 120 is the green top, and 420 is outside.
  EXPECT_EQ(ColorsAt({{-340, 0}, {-280, 0}, {0, 140}, {0, -140}, {420, 0}}), "RBGR.");
  // Two borders of 80 do not fit into a height of 80, so they shrink to 40 each and meet in the
  // middle.
  node.UiRect().SetHeight(80);
  EXPECT_EQ(ColorsAt({{0, 20}, {0, -20}, {0, 50}}), "GR.");

  node.UiRect().SetHeight(400);
  // The square picture now fits as 400 by 400, scaled as a whole. Its blue middle is doubled to
  // reach from -40 to 40, so -60 is still red and -220 is outside.
  image.preserveAspect = true;
  EXPECT_EQ(ColorsAt({{-220, 0}, {-60, 0}, {0, 0}}), ".RB");
  image.preserveAspect = false;
  // Tiles of 200 start at the bottom left corner. (-300, -100) is the middle of one, and x = -200
  // is the seam between two red edges.
  image.type = ImageType::Tiled;
  EXPECT_EQ(ColorsAt({{-300, -100}, {300, 100}, {-200, -100}}), "BBR");
}

TEST_F(DrawingTest, AFillCutsAnImageAndShortensABar) {
  Image& image = node.Add<Image>();
  const std::tuple<FillDirection, float, const char*> cases[] = {
      {FillDirection::Right, 0.5f, "..WW"},      {FillDirection::Left, 0.5f, "WW.."},
      {FillDirection::Up, 0.5f, ".WW."},         {FillDirection::Down, 0.5f, "W..W"},
      {FillDirection::Clockwise, 0.75f, "WWW."}, {FillDirection::CounterClockwise, 0.25f, "...W"},
      {FillDirection::Right, 0, "...."}};
  for (const auto& [direction, amount, expected] : cases) {
    image.fillDirection = direction;
    image.SetFillAmount(amount);
    // The points go clockwise from the top right. The direction is the one in which the filling
    // grows, so Right at 0.5 covers the left half, and Clockwise at 0.75 starts at the top and
    // leaves out the top left quarter.
    EXPECT_EQ(ColorsAt({{99, 99}, {99, -99}, {-99, -99}, {-99, 99}}), expected);
  }

  // The earlier image is filled to 0 by now and draws nothing. The bar is shortened to end at 0
  // with its border whole, so -40 is red instead of being cut off in the blue.
  node.Add<SlicedFilledImage>("frame").SetFillAmount(0.5f);
  EXPECT_EQ(ColorsAt({{-200, 0}, {-40, 0}, {20, 0}}), "BR.");
}

TEST_F(DrawingTest, ClippedGreyedShoneAndLetteredGraphicsShareOneDrawCall) {
  node.Add<RectClip>();
  // The turned square reaches about 283 from the middle, but the clip ends at 200, so 180 is red
  // and 220 is black.
  Node& turned = AddRect(node, {400, 400});
  turned.SetLocalRotation(Euler({0, 0, 45}));
  turned.Add<Image>(Sprite(), Rgba::Hex(0xff0000));
  AddRect(canvas, {200, 200}, {0, 500}).Add<Image>(Sprite(), Rgba::Hex(0x00ff00)).greyscale = true;
  Node& shiny = AddRect(canvas, {800, 100}, {0, -500});
  shiny.Add<Image>(Sprite(), Rgba::Hex(0x0000ff));
  // In the middle of the bar the shine lifts the blue to white; 350 to the side it leaves the blue
  // as it was.
  shiny.Add<Shine>().location = 0.5f;
  AddRect(canvas, {}, {0, 800}).Add<Text>("Hi");

  EXPECT_EQ(ColorsAt({{0, 180}, {0, 220}, {0, 500}, {0, -500}, {350, -500}}), "R.WWB");
  // Any change of shader, texture or clip state between these graphics would split the batch and
  // raise the count.
  EXPECT_EQ(TestRenderer().DrawCalls(), 1);
}

TEST_F(DrawingTest, ACutOutSparesTheShapeOfItsHole) {
  CutOut& sheet = node.Add<CutOut>();
  sheet.color = Rgba::Hex(0x0000ff);
  EXPECT_EQ(ColorsAt({{200, 0}}), "B");

  // With no alpha the hole's image draws nothing itself, but its shape still cuts the sheet.
  sheet.hole = node.AddChild().Add<Image>("disc", Rgba().WithAlpha(0));
  Node& target = AddRect(canvas, {100, 100}, {200, 0});
  target.SetLocalScale(3);
  sheet.FitTo(target);
  // The target is 300 wide after scaling, so the disc has a radius of 150 round (200, 0). (200,
  // 130) is inside it. (330, 130) is about 184 away, so the sheet shows, and (0, 220) is above the
  // sheet.
  EXPECT_EQ(ColorsAt({{200, 0}, {200, 130}, {330, 130}, {0, 0}, {0, 220}}), "..BB.");
}

TEST_F(DrawingTest, OutlinesLieBehindAllFacesAndTheShadowBehindBoth) {
  Text& text = node.Add<Text>("I<color=#0f0>I</color>", TextFormat{.size = 600});
  text.material = {Rgba::Hex(0xff0000), 0.2f, Rgba::Hex(0x0000ff), {0, -0.2f}};
  const auto& quads = text.Geometry().quads;
  // The middle of the first glyph. The two glyphs are alike and centred as a pair, so the second
  // stands at the same distance on the other side.
  const float first = (quads[0].corners[0].x + quads[0].corners[2].x) / 2;
  // The second glyph's outline reaches over the first one's right edge.
  EXPECT_EQ(
      ColorsAt({{first + 45, 0}, {0, 0}, {-first, 0}, {first, 290}, {first, -400}, {first, 400}}),
      "WRGRB.");
}

TEST_F(DrawingTest, APngIsASpriteToo) {
  node.Add<Image>("frame");
  SaveScreenshot(folder.PathOf("art/shot.png"));
  // The picture's size is that of the screen it was taken from, 270 by 480.
  EXPECT_EQ(Sprite("shot").Size(), Screen::Size());

  // At half size the frame is 400 by 200, with green from 60 to 100 above the middle and red as
  // far below. 200 is in the black that was saved round it.
  node.UiRect().SetSize(Canvas::Size() / 2.0f);
  node.Get<Image>()->SetSprite("shot");
  EXPECT_EQ(ColorsAt({{0, 0}, {0, 80}, {0, -80}, {0, 200}}), "BGR.");
}

TEST_F(DrawingTest, ABadSpriteLogsOnceAndDrawsNothing) {
  folder.Write("art/sizeless.svg", "<svg></svg>");
  // The tag is never closed, so this is not well-formed.
  folder.Write("art/half.svg", R"(<svg viewBox="0 0 9 9"><circle r="5")");
  folder.Write("art/cut.png", "\x89PNG");
  for (const std::string file :
       {"missing.svg", "sizeless.svg", "half.svg", "cut.png", "../../outside.svg"}) {
    const Sprite sprite = file.substr(0, file.rfind('.'));
    // Two images share the sprite, yet one error is expected: the failure is remembered, not met
    // again by the second.
    node.Add<Image>(sprite);
    node.Add<Image>(sprite);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << file;
    EXPECT_TRUE(errors[0].contains("art/" + file)) << errors[0];
  }
  EXPECT_EQ(ColorsAt({{0, 0}}), ".");
}

TEST_F(DrawingTest, ALargePictureIsRasterisedOnlyWhenDrawnAndOverManyFrames) {
  Screen::Resize(1080, 1920);
  node.UiRect().SetSize({400, 400});
  // 400 units at a scale of 2, with one pixel to a unit, make a picture of 800 by 800 pixels.
  node.SetLocalScale(2);
  node.Add<Image>("frame").type = ImageType::Simple;
  Step();
  // Stepping the game gathers nothing to draw, and so it rasterises nothing.
  EXPECT_EQ(TakeUploadedPixels(), 0u);

  DrawList list;
  int frames = 0;
  do {
    list.Gather();
    // Four vertices for the black sheet and four for the picture, which must be there from the
    // first frame on. The loop ends at the frame that hands over at least 800 by 800 pixels at
    // once, that is, the finished copy.
    ASSERT_EQ(list.Vertices().size(), 8u) << "something stands in meanwhile";
  } while (TakeUploadedPixels() < 800 * 800 && ++frames < 60);
  EXPECT_GT(frames, 5);
  EXPECT_LT(frames, 60);

  list.Gather();
  // Once the full copy exists, drawing it again costs no upload.
  EXPECT_EQ(TakeUploadedPixels(), 0u);
}

TEST_F(DrawingTest, APictureMadeAheadWithinTheFrameBudgetIsWholeWhenItIsFirstDrawn) {
  Screen::Resize(1080, 1920);
  // Hidden until later, as a box's lid is, and large enough to need strips.
  Node& lid = AddRect(canvas, {400, 400});
  lid.Add<Image>("frame").type = ImageType::Simple;
  lid.SetActive(false);
  Step();
  PicturesAhead& ahead = Global<PicturesAhead>();
  // The node is named with the picture although it is hidden, and the size is the one it will have
  // when shown.
  ahead.Add("frame", lid, {400, 400});

  DrawList list;
  int frames = 0;
  for (; !ahead.IsDone() && frames < 60; ++frames) {
    list.Gather();
    // Work ahead has to stay within the budget of each frame; a negative rest would mean that a
    // frame was overdrawn.
    ASSERT_GE(Global<Atlas>().Budget(), 0) << frames;
  }
  EXPECT_GT(frames, 2);
  EXPECT_LT(frames, 60);

  // Drops what was made ahead, so that the next count shows only what the first visible frame
  // adds.
  TakeUploadedPixels();
  lid.SetActive(true);
  list.Gather();
  EXPECT_EQ(TakeUploadedPixels(), 0u) << "it was made again";
  EXPECT_EQ(ColorsAt({{0, 0}, {0, 190}}), "BG");
}

// A page that enters later, drawing its pictures a little larger than a copy's size for good: a
// finer copy is made only once one has been drawn so for a while, unless it is made ahead.
TEST_F(DrawingTest, AHiddenPageNamedAheadDrawsItsSettledCopiesFromItsFirstFrame) {
  Screen::Resize(1080, 1920);
  Node& page = AddRect(canvas, {600, 800});
  page.Add<ColumnLayout>(20);
  // Sized by the layout alone, which has not yet run.
  Node& icon = AddRect(page, {});
  icon.Add<LayoutElement>().preferred = Vec2(140);
  icon.Add<Image>("disc").type = ImageType::Simple;
  // Its border, not its rectangle, gives the scale.
  Node& panel = AddRect(page, {600, 300});
  panel.Add<Image>("frame").borderScale = 1.4f;
  AddRect(page, {600, 100}).Add<Text>("Level 12", TextFormat{.size = 80});
  page.SetActive(false);
  Step();

  PicturesAhead& ahead = Global<PicturesAhead>();
  // Called while the page is inactive, so sizes have to be found without a drawn frame to take
  // them from.
  ahead.AddDrawnUnder(page);
  DrawList list;
  for (int frame = 0; !ahead.IsDone(); ++frame) {
    ASSERT_LT(frame, 60);
    list.Gather();
  }
  // The disc at one to one takes 140 by 140 pixels, so this asks for clearly more than plain
  // copies of the icon.
  EXPECT_GT(TakeUploadedPixels(), 2 * 140 * 140);

  page.SetActive(true);
  std::size_t uploaded = 0;
  // Many frames, not one, since a finer copy would begin only after its picture had been drawn
  // large for a while.
  for (int frame = 0; frame < 45; ++frame) {
    list.Gather();
    uploaded += TakeUploadedPixels();
  }
  EXPECT_EQ(uploaded, 0u) << "a copy was made in view";
}

// A level's page, named ahead and left before the frames came to it, as when the player goes back
// to the menu at once: naming makes nothing, and what was named goes with the page.
TEST_F(DrawingTest, WhatIsNamedAheadForAPageGoesWithIt) {
  Screen::Resize(1080, 1920);
  DrawList list;
  list.Gather();
  // Drops what the black sheet needed, so that the zeros below speak of the page alone.
  TakeUploadedPixels();
  PicturesAhead& ahead = Global<PicturesAhead>();
  for (int level = 0; level < 2; ++level) {
    Node& page = AddRect(canvas, {600, 800});
    AddRect(page, {140, 140}).Add<Image>("disc");
    AddRect(page, {600, 100}).Add<Text>("Level 12", TextFormat{.size = 80});
    page.SetActive(false);
    Step();

    ahead.AddDrawnUnder(page);
    EXPECT_EQ(TakeUploadedPixels(), 0u) << "made at once";
    EXPECT_FALSE(ahead.IsDone());
    // Destroyed before any Gather, with the work still waiting. The second round shows that the
    // first left nothing behind to disturb it.
    page.Destroy();
    Step();
  }
  list.Gather();
  EXPECT_TRUE(ahead.IsDone());
  EXPECT_EQ(TakeUploadedPixels(), 0u) << "made for a page that is gone";
}

TEST_F(DrawingTest, PicturesThatComeTogetherShowAtOnceAndSharpenWithinTheFrameBudget) {
  Screen::Resize(1080, 1920);
  for (const float y : {-300.0f, 0.0f, 300.0f}) {
    AddRect(canvas, {260, 260}, {0, y}).Add<Image>("disc").type = ImageType::Simple;
  }
  Step();
  DrawList list;
  list.Gather();
  const std::size_t allShown = list.Vertices().size();
  const std::size_t standIns = TakeUploadedPixels();
  std::size_t uploaded = 0;
  for (int frame = 1; frame < 30; ++frame) {
    list.Gather();
    ASSERT_EQ(list.Vertices().size(), allShown);
    // Only the first frame makes stand-ins, which the budget does not hold back.
    ASSERT_GE(Global<Atlas>().Budget(), 0) << frame;
    uploaded += TakeUploadedPixels();
  }
  // A stand-in has about a sixteenth of the pixels.
  EXPECT_GT(uploaded, 12 * standIns) << "all three are sharp in the end";
}

TEST_F(DrawingTest, APictureMagnifiedALittleForAMomentBeginsNoFinerCopy) {
  Screen::Resize(1080, 1920);
  // Divided by the scale factor, so that it covers 100 by 100 pixels and kOneToOne is its exact
  // count.
  Node& lid = AddRect(canvas, Vec2(100) / Canvas::ScaleFactor());
  lid.Add<Image>("disc").type = ImageType::Simple;
  Step();
  DrawList list;
  const auto frames = [&](float scale, int count) {
    lid.SetLocalScale(scale);
    std::size_t pixels = 0;
    for (int frame = 0; frame < count; ++frame) {
      list.Gather();
      pixels += TakeUploadedPixels();
    }
    return pixels;
  };
  constexpr std::size_t kOneToOne = 100 * 100;
  // Settles the copy for the normal size first, and makes sure that it is not already a finer one,
  // which would hide what follows.
  ASSERT_LT(frames(1, 20), 2 * kOneToOne);

  // Dropping in from a little above its size, again and again, as a box's lid does.
  std::size_t drops = 0;
  // Five frames at 1.3 times the size are too few to start a finer copy, and the ten frames at
  // rest keep the drops from adding up.
  for (int drop = 0; drop < 4; ++drop) drops += frames(1.3f, 5) + frames(1, 10);
  EXPECT_EQ(drops, 0u) << "a finer copy was made";

  // Staying that large, it does sharpen.
  EXPECT_GE(frames(1.3f, 60), 4 * kOneToOne);
}

// The shapes that reach the rasteriser in another form, each beside a filled and outlined
// background of its own.
TEST(PictureFileTest, ShapesInAnotherFormLookAsWritten) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"round shapes", R"svg(<rect width="100" height="100" fill="#000"/>
      <circle cx="30" cy="30" r="20" fill="#f00" stroke="#fff" stroke-width="4"/>
      <ellipse cx="70" cy="30" rx="25" ry="12" fill="#0f0" transform="rotate(20 70 30)"/>
      <rect x="10" y="60" width="80" height="30" rx="12" fill="#00f" stroke="#ff0" stroke-width="3"/>
      <rect x='45' y='45' width='10' height='40' rx='9' ry='3' fill='#0ff'/>)svg"},
      // Curves, lines and an arc back to where they began, absolute and relative, a part that a
      // relative move follows, and one whose Z a line follows.
      {"paths back at their start", R"svg(<rect width="100" height="100" fill="#000"/>
      <path d="M10 40Q10 10 40 10T70 40C70 60 40 70 10 40Z" fill="#f00" stroke="#fff"
          stroke-width="4" stroke-linejoin="round"/>
      <path d='m60 60 30 0 0 30-30-30zm5 -10 q10-15 20 0s-10 10-20 0z' fill='#0f0'
          stroke='#ff0' stroke-width='3'/>
      <path d="M20 60A15 15 0 1 1 20 61Z M10 90 H40 V70 L10 90 Z l10-5 5 5" fill="#00f"
          stroke="#0ff" stroke-width="2"/>)svg"}};
  constexpr int kSide = 96;
  const auto rasterised = [&](const std::string& body) {
    Pixmap pixmap;
    const std::string text = R"(<svg viewBox="0 0 100 100">)" + body + "</svg>";
    // A scale of 0.96 turns the 100 units into 96 pixels, and the allowance of 96 by 96 covers the
    // whole picture, so a single call has to finish it.
    EXPECT_TRUE(PictureFile::ReadSvg(text)->Rasterise(kSide / 100.0f, kSide * kSide, pixmap));
    return pixmap;
  };
  for (const auto& [name, shapes] : cases) {
    // With closing tags the shapes reach the rasteriser just as they are written.
    const std::string asWritten =
        std::regex_replace(shapes, std::regex("<(\\w+)([^>]*)/>"), "<$1$2></$1>");
    // Both go through the same reader and scale, so a difference can come only from how the shapes
    // were rewritten.
    const Pixmap ours = rasterised(shapes), reference = rasterised(asWritten);
    ASSERT_EQ(ours.pixels.size(), reference.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        // Each pixel packs four channels of a byte, which are compared one by one. A difference of
        // 8 in 255 is let through for edges that are smoothed a little differently.
        const int a = (ours.pixels[i] >> shift) & 0xff, b = (reference.pixels[i] >> shift) & 0xff;
        worst = std::max(worst, std::abs(a - b));
      }
    }
    EXPECT_LE(worst, 8) << name;
  }
}

TEST_F(DrawingTest, AFullAtlasMakesRoomWithinTheFrame) {
  node.Add<Image>("frame");
  AddRect(canvas, {}, {0, 500}).Add<Text>("I", TextFormat{.size = 300});
  // Draws both first, so that the picture and the glyph hold places in the atlas before it is
  // filled.
  ASSERT_EQ(ColorsAt({{0, 0}, {0, 500}}), "BW");

  Atlas& atlas = Global<Atlas>();
  const Pixmap band{Atlas::kLargestPicture, 254,
                    std::vector<std::uint32_t>(Atlas::kLargestPicture * 254)};
  while (!atlas.HasOverflowed()) atlas.Add(band);
  AddRect(canvas, {400, 400}, {0, -500}).Add<Image>("disc");
  // The disc is new, while the frame and the letter may have lost their places. A single drawing
  // has to show all three, with none left out until the next frame.
  EXPECT_EQ(ColorsAt({{0, 0}, {0, 500}, {0, -500}}), "BWW");
}

TEST_F(DrawingTest, TheTextureTakesAPageOnlyWhenTheAtlasBeginsItAndKeepsThoseBefore) {
  node.Add<Image>("frame");
  // Twice: the frame after the first also makes the mesh pass, and its textures.
  ASSERT_EQ(ColorsAt({{0, 0}}), "B");
  ASSERT_EQ(ColorsAt({{0, 0}}), "B");
  // Measured after the textures that do not belong to the atlas are there, so the difference below
  // is the atlas's growth alone.
  const std::size_t onePage = GpuMemory::InUse().textures;

  Atlas& atlas = Global<Atlas>();
  const Pixmap band{Atlas::kLargestPicture, 254,
                    std::vector<std::uint32_t>(Atlas::kLargestPicture * 254)};
  while (atlas.PagesInUse() < 2) atlas.Add(band);
  AddRect(canvas, {400, 400}, {0, -500}).Add<Image>("disc");
  EXPECT_EQ(ColorsAt({{0, 0}, {0, -500}}), "BW");
  // Exactly one more page at 4 bytes a pixel. The frame picture still reads blue above, so the
  // first page kept its content when the texture grew.
  EXPECT_EQ(GpuMemory::InUse().textures - onePage,
            std::size_t{4} * Atlas::kPageSize * Atlas::kPageSize);
}

TEST_F(DrawingTest, WhatIsStillDrawnStaysSharpWhileTheAtlasFillsAgainAndAgain) {
  node.Add<Image>("frame").type = ImageType::Simple;
  Step();
  DrawList list;
  // Vertices 4 to 7 are the picture, after the four of the black sheet. The width that it spans in
  // the atlas grows with the size of its copy, so a coarser one would show as a smaller number.
  const auto sharpness = [&] { return (list.Vertices()[6].uv - list.Vertices()[4].uv).x; };
  list.Gather(DrawList::Sharpness::Full);
  const float sharpest = sharpness();

  Atlas& atlas = Global<Atlas>();
  const Pixmap band{Atlas::kLargestPicture, 62,
                    std::vector<std::uint32_t>(Atlas::kLargestPicture * 62)};
  // Added once and never drawn, unlike the picture.
  const AtlasSlot unused = atlas.Add(band);
  for (int frame = 0; frame < 300; ++frame) {
    atlas.Add(band);
    // Nothing uploads here, so the waiting pixels are taken away in each round.
    TakeUploadedPixels();
    list.Gather();
    ASSERT_NEAR(sharpness(), sharpest, 1e-5f) << frame;
  }
  // Shows that places really were given up during the loop; otherwise the steady sharpness would
  // prove nothing.
  EXPECT_FALSE(atlas.Holds(unused));
}

}  // namespace
}  // namespace boltara
