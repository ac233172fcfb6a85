// Screen set-up, the object table, the picture loads and the restore of lost pictures.
#include "support/draw.h"

#include "world/pictures.h"

using drawtest::Bmp24;
using drawtest::P565;

namespace {

// Builds a 24-bit BMP of w by h pixels in one colour, through the support Bmp24 helper.
std::vector<uint8_t> Solid(int w, int h, uint32_t rgb) {
  return Bmp24(w, h, [rgb](int, int) { return rgb; });
}

// The one box text every unreadable file gives, whatever is wrong with its bytes, so the failure
// cases below can all compare against it.
const std::string LoadFailText = "elDraw::LoadObject : BMPファイルを読み込めません";

}  // namespace

// Slots 0 to 3 come from the set-up screen at 800x600, keyed on pixel value 0, and every slot
// after them starts with an empty name, the mark of a free slot that ReleaseObject also leaves
// behind.
TEST_F(DrawTest, ScreenMakesTheFourEngineSlotsKeyedBlack) {
  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    const elDraw::DrawObject& slot = elDraw::ObjectTable[i];
    ASSERT_NE(slot.surface, nullptr) << i;
    EXPECT_EQ(slot.name, names[i]);
    EXPECT_EQ(slot.width, 800);
    EXPECT_EQ(slot.height, 600);
    EXPECT_TRUE(slot.surface->hasColorKey);
    EXPECT_EQ(slot.surface->colorKey, 0);
  }
  // The check starts at 4 because the engine slots are not handed to picture loads; the first
  // LoadObject returns 4.
  for (int i = 4; i < elDraw::ObjectCount; ++i) ASSERT_TRUE(elDraw::ObjectTable[i].name.empty());
  EXPECT_EQ(elDraw::PlayArea.right, 800);
  EXPECT_EQ(elDraw::PlayArea.bottom, 600);
  EXPECT_EQ(Back().width, 800);
  EXPECT_EQ(Back().height, 600);
}

TEST_F(DrawTest, TheGamePicturesTakeHandles4To94InLoadOrder) {
  // Each picture gets its own width (2 to 6, cycling with i % 5) and colour 0x102030 + i, so one
  // landing in the wrong slot shows in width or pixel; for example, i = 7 gives width 4 and colour
  // 0x102037.
  for (int i = 0; i < PictureCount; ++i)
    Picture(PictureList[i].path, Solid(2 + i % 5, 3, 0x102030 + i));
  // Handles follow load order, so the two calls must run in this order for slot to equal list
  // index + 4.
  LoadPictures1to83();
  LoadPictures84to91();
  // No box means every path in the list was found and read.
  EXPECT_EQ(Boxes(), 0) << LastBox();
  for (int i = 0; i < PictureCount; ++i) {
    const int slot = i + 4;
    EXPECT_EQ(elDraw::ObjectTable[slot].name, PictureList[i].path);
    ASSERT_NE(elDraw::ObjectSurface(slot), nullptr) << PictureList[i].path;
    EXPECT_EQ(elDraw::ObjectTable[slot].width, 2 + i % 5);
    EXPECT_EQ(elDraw::ObjectSurface(slot)->Row(0)[0], P565(0x102030 + i));
    // MY.BMP is left out here because its handle variable ends up holding a later slot, as the
    // checks after the loop show.
    if (std::string(PictureList[i].path) != "IMAGE/MY.BMP") {
      EXPECT_EQ(*PictureList[i].handle, slot) << PictureList[i].path;
    }
  }
  // The ship's handle keeps the second of its two pictures; MY.BMP keeps slot 12 unused.
  EXPECT_EQ(ShipPicture, 13);
  EXPECT_EQ(elDraw::ObjectTable[12].name, "IMAGE/MY.BMP");
  // The first picture sits in slot 4 and the last of the 91 in slot 94 (4 + 91 - 1).
  EXPECT_EQ(Zbak1bPicture, 4);
  EXPECT_EQ(TitlecPicture, 90);
  EXPECT_EQ(Continu1Picture, 94);
}

// LoadObject does not look names up: loading the same file again makes a second surface in the
// next free slot.
TEST_F(DrawTest, TheSameNameTwiceFillsTwoSlots) {
  Picture("IMAGE/A.BMP", Solid(4, 4, 0xFF0000));
  EXPECT_EQ(elDraw::LoadObject("IMAGE/A.BMP", 1), 4);
  EXPECT_EQ(elDraw::LoadObject("IMAGE/A.BMP", 1), 5);
  EXPECT_NE(elDraw::ObjectSurface(4), elDraw::ObjectSurface(5));
  EXPECT_EQ(elDraw::ObjectTable[5].memoryKind, 2);
}

// The name limit is 30 characters; a 31-character name is refused with its own box before any slot
// is taken, so the 30-character name loaded after it still gets slot 4.
TEST_F(DrawTest, A30CharacterNameLoadsAnd31FailsBeforeClaimingASlot) {
  const std::string name30 = "IMAGE/ABCDEFGHIJKLMNOPQRST.BMP";  // 30 characters
  const std::string name31 = "IMAGE/ABCDEFGHIJKLMNOPQRSTU.BMP";
  // Makes sure the test's premise holds: the name really is 30 characters.
  ASSERT_EQ(name30.size(), 30u);
  Picture(name30, Solid(2, 2, 0xFFFFFF));
  Picture(name31, Solid(2, 2, 0xFFFFFF));
  EXPECT_EQ(elDraw::LoadObject(name31, 1), 0);
  EXPECT_EQ(Boxes(), 1);
  EXPECT_EQ(LastBox(), "elDraw::LoadObject : ファイル名またはリソース名が長すぎます");
  EXPECT_TRUE(elDraw::ObjectTable[4].name.empty());
  EXPECT_EQ(elDraw::LoadObject(name30, 1), 4);
}

// The 496 loads fill handles 4 to 499, the rest of the table, so the 497th finds no free slot.
TEST_F(DrawTest, The497thLoadFails) {
  Picture("IMAGE/A.BMP", Solid(1, 1, 0xFFFFFF));
  for (int i = 0; i < 496; ++i) ASSERT_EQ(elDraw::LoadObject("IMAGE/A.BMP", 1), 4 + i);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(elDraw::LoadObject("IMAGE/A.BMP", 1), 0);
  EXPECT_EQ(LastBox(), "elDraw::LoadObject : オブジェクト数が多過ぎます");
  // CreateObject draws on the same table, so it also returns 0 once the loads have filled it.
  EXPECT_EQ(elDraw::CreateObject(4, 4, 1), 0);
}

// A file that cannot be read: one box, handle 0, the slot spent under its name.
TEST_F(DrawTest, AnUnreadablePictureSpendsItsSlotAndGivesHandle0) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file
  };
  // Dropping the last 10 bytes leaves a header that promises more pixel data than the file holds.
  std::vector<uint8_t> truncated = Solid(8, 8, 0xFFFFFF);
  truncated.resize(truncated.size() - 10);
  std::vector<uint8_t> hugeSize = Solid(2, 2, 0xFFFFFF);
  // Offsets 18 and 22 are the width and height fields of a BMP info header; with both at
  // 0x7FFFFFFF, width * height * 3 does not fit in 32 bits.
  drawtest::Put32(hugeSize, 18, 0x7FFFFFFF);
  drawtest::Put32(hugeSize, 22, 0x7FFFFFFF);
  // 4096x4096 run-length pixels declared in 120 bytes.
  std::vector<uint8_t> runLengthBomb = drawtest::BmpRle8(4096, 4096, {0, 0xFFFFFF}, {0, 1});
  // The header declares 16,777,216 pixels (4096 * 4096) against 120 bytes of file, about 140,000
  // pixels per byte.
  runLengthBomb.resize(120, 0);
  const Case cases[] = {{"missing", {}}, {"truncated", truncated}, {"overflowing size", hugeSize},
                        {"not a bmp", {'P', 'K', 3, 4, 0, 0, 0, 0}},
                        {"run-length pixels out of proportion to the file", runLengthBomb}};
  // A failed load still spends a slot, so the expected slot moves up by one per case, starting at
  // 4.
  int expectedSlot = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Putting the slot number in the name keeps each case on its own file, for example
    // IMAGE/NONE4.BMP for the missing case, which has no file written, and IMAGE/BAD5.BMP for the
    // truncated one.
    const std::string name = std::string("IMAGE/") + (c.what[0] == 'm' ? "NONE" : "BAD") +
                             std::to_string(expectedSlot) + ".BMP";
    if (!c.bytes.empty()) Picture(name, c.bytes);
    // Clearing the record per case makes Boxes() count only this load's box.
    platform::RecordedBoxes().clear();
    EXPECT_EQ(elDraw::LoadObject(name, 1), 0);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(LastBox(), LoadFailText);
    EXPECT_EQ(elDraw::ObjectTable[expectedSlot].name, name);
    EXPECT_EQ(elDraw::ObjectSurface(expectedSlot), nullptr);
    ++expectedSlot;
  }
  // After the five failures took slots 4 to 8, a good file lands in slot 9.
  Picture("IMAGE/GOOD.BMP", Solid(2, 2, 0xFFFFFF));
  EXPECT_EQ(elDraw::LoadObject("IMAGE/GOOD.BMP", 1), expectedSlot);
}

// Loading a list on several threads ends as loading it one name after another: the same
// slots and names, handles, pictures, keys and boxes in the same order.
TEST_F(DrawTest, LoadingAListMatchesLoadingOneAfterAnother) {
  std::vector<uint8_t> cut = Solid(8, 8, 0xFFFFFF);
  cut.resize(cut.size() - 10);
  // Only the top-left pixel is green, so a key taken from the corner differs from the rest of the
  // picture.
  Picture("IMAGE/A.BMP", Bmp24(6, 4, [](int x, int y) { return x == 0 && y == 0 ? 0x00FF00u : 0x123456u; }));
  Picture("IMAGE/B.BMP", Bmp24(3, 5, [](int x, int) { return 0x10101u * uint32_t(x); }, true));
  Picture("IMAGE/CUT.BMP", cut);
  // One entry per outcome (a good load, a missing file, a 31-character name, a second good load, a
  // truncated file), then 20 loads alternating B and A so the list has many entries to spread over
  // threads.
  std::vector<std::string> names = {"IMAGE/A.BMP", "IMAGE/NONE.BMP",
                                    "IMAGE/ABCDEFGHIJKLMNOPQRSTU.BMP", "IMAGE/B.BMP",
                                    "IMAGE/CUT.BMP"};
  for (int i = 0; i < 20; ++i) names.push_back(i % 2 ? "IMAGE/A.BMP" : "IMAGE/B.BMP");

  struct Outcome {
    std::vector<int> handles;
    std::vector<std::string> slotNames, boxes;
    std::vector<std::vector<uint16_t>> pixels;
    std::vector<int> keys;
  };
  // Snapshots what the loads leave in slots 4 onward, one per name: slot names, pixel copies and
  // keys, with -1 for no key or no surface, plus every box text in order.
  auto outcome = [&](std::vector<int> handles) {
    Outcome o;
    o.handles = std::move(handles);
    for (int slot = 4; slot < 4 + int(names.size()); ++slot) {
      o.slotNames.push_back(elDraw::ObjectTable[slot].name);
      const platform::Surface* s = elDraw::ObjectSurface(slot);
      o.pixels.push_back(s ? s->pixels : std::vector<uint16_t>{});
      o.keys.push_back(s && s->hasColorKey ? s->colorKey : -1);
    }
    for (const auto& box : platform::RecordedBoxes()) o.boxes.push_back(box.text);
    return o;
  };

  // Set before each run, so both runs key their pictures the same way.
  elDraw::KeyFromCorner();
  std::vector<const char*> list;
  for (const std::string& n : names) list.push_back(n.c_str());
  // Starting at -7 makes any entry that LoadObjects never writes show as a mismatch.
  std::vector<int> handles(names.size(), -7);
  elDraw::LoadObjects(list.data(), int(list.size()), 1, handles.data());
  const Outcome together = outcome(handles);

  // Screen again resets the table, so the one-by-one run also starts at slot 4, as
  // apart.handles[0] confirms.
  ASSERT_EQ(elDraw::Screen(800, 600, 2), 1);
  // Cleared so the second run's boxes are compared on their own.
  platform::RecordedBoxes().clear();
  elDraw::KeyFromCorner();
  std::vector<int> oneByOne;
  for (const std::string& n : names) oneByOne.push_back(elDraw::LoadObject(n, 1));
  const Outcome apart = outcome(oneByOne);

  EXPECT_EQ(together.handles, apart.handles);
  EXPECT_EQ(together.slotNames, apart.slotNames);
  EXPECT_EQ(together.pixels, apart.pixels);
  EXPECT_EQ(together.keys, apart.keys);
  EXPECT_EQ(together.boxes, apart.boxes);
  // A goes to slot 4 and the missing file gets 0; the three boxes come from the missing file, the
  // long name and the truncated file; A's key is its green corner.
  EXPECT_EQ(apart.handles[0], 4);
  EXPECT_EQ(apart.handles[1], 0);
  EXPECT_EQ(apart.boxes.size(), 3u);
  EXPECT_EQ(apart.keys[0], P565(0x00FF00));
}

TEST_F(DrawTest, RestoreReloadsEveryLostPictureIntoItsSlot) {
  Picture("IMAGE/A.BMP", Solid(4, 4, 0xFF0000));
  Picture("IMAGE/B.BMP", Bmp24(4, 4, [](int x, int) { return x == 0 ? 0x00FF00u : 0x0000FFu; }));
  Picture("IMAGE/C.BMP", Solid(4, 4, 0xFFFFFF));
  const int a = elDraw::LoadObject("IMAGE/A.BMP", 1);
  // The key setting in force at each load is stored with its slot: A with none, B keyed from its
  // corner, C with white.
  elDraw::KeyFromCorner();
  const int b = elDraw::LoadObject("IMAGE/B.BMP", 1);
  elDraw::SetColorKey(0x00FFFFFF);  // white
  const int c = elDraw::LoadObject("IMAGE/C.BMP", 1);
  const int made = elDraw::CreateObject(4, 4, 1);
  ASSERT_EQ(b, a + 1);
  // -1 in the table marks a corner-keyed slot; the key itself is read from the picture each time
  // it is loaded.
  ASSERT_EQ(elDraw::ObjectTable[b].colorKey, -1);
  // Scribble over every picture and lose everything.
  for (int s : {a, b, c, made}) {
    // The 0x1234 fill makes a reload show as the file's colours coming back.
    std::fill(elDraw::ObjectSurface(s)->pixels.begin(), elDraw::ObjectSurface(s)->pixels.end(),
              uint16_t{0x1234});
    elDraw::ObjectSurface(s)->MarkLost();
  }
  // Losing the back buffer as well means the restore has to cover it too.
  Back().MarkLost();

  // The blit that meets the lost surface restores, and draws nothing this frame.
  EXPECT_EQ(elDraw::Put(100, 100, a, 0, 0, 4, 4), 0);
  EXPECT_FALSE(Back().lost);
  for (int s : {a, b, c}) {
    ASSERT_NE(elDraw::ObjectSurface(s), nullptr);
    EXPECT_FALSE(elDraw::ObjectSurface(s)->lost);
  }
  EXPECT_EQ(elDraw::ObjectSurface(a)->Row(3)[3], P565(0xFF0000));
  // C reloads as white, 0xFFFF in 565.
  EXPECT_EQ(elDraw::ObjectSurface(c)->Row(0)[0], 0xFFFF);
  EXPECT_EQ(elDraw::ObjectTable[a].name, "IMAGE/A.BMP");
  // The corner-keyed picture is keyed on its corner again; the others on their stored key.
  EXPECT_EQ(elDraw::ObjectTable[b].colorKey, -1);
  EXPECT_EQ(elDraw::ObjectSurface(b)->colorKey, P565(0x00FF00));
  // A was loaded before any key was set and is keyed on 0, like the engine slots.
  EXPECT_EQ(elDraw::ObjectSurface(a)->colorKey, 0);
  // KeyColor is left at the key of the last slot reloaded, the corner flag off.
  EXPECT_EQ(elDraw::KeyColor, 0x00FFFFFF);
  EXPECT_EQ(elDraw::KeyCornerFlag, 0);
  // A made surface keeps what it holds.
  EXPECT_FALSE(elDraw::ObjectSurface(made)->lost);
  EXPECT_EQ(Boxes(), 0);
  // The next frame draws again.
  EXPECT_EQ(elDraw::Put(100, 100, a, 0, 0, 4, 4), 1);
  // (101, 101) lies inside the 4x4 picture drawn at (100, 100).
  EXPECT_EQ(BackPixel(101, 101), P565(0xFF0000));
}

TEST_F(DrawTest, SwapAndReleaseKeepTheSlotNumber) {
  Picture("IMAGE/A.BMP", Solid(4, 4, 0xFF0000));
  Picture("IMAGE/B.BMP", Solid(6, 2, 0x0000FF));
  const int a = elDraw::LoadObject("IMAGE/A.BMP", 1);
  // SwapObject loads a new file into an existing slot and returns 1; the slot takes the new
  // picture's size.
  EXPECT_EQ(elDraw::SwapObject("IMAGE/B.BMP", a, 1), 1);
  EXPECT_EQ(elDraw::ObjectTable[a].width, 6);
  EXPECT_EQ(elDraw::ObjectSurface(a)->Row(0)[0], P565(0x0000FF));
  // Slots outside the table are refused.
  EXPECT_EQ(elDraw::SwapObject("IMAGE/B.BMP", 500, 1), 0);
  EXPECT_EQ(elDraw::SwapObject("IMAGE/B.BMP", -1, 1), 0);
  // Release empties the name, so the next load reuses that slot.
  elDraw::ReleaseObject(a);
  EXPECT_TRUE(elDraw::ObjectTable[a].name.empty());
  EXPECT_EQ(elDraw::LoadObject("IMAGE/A.BMP", 1), a);
}

TEST_F(DrawTest, EndReleasesEverythingAndLaterDrawsDoNothing) {
  Picture("IMAGE/A.BMP", Solid(4, 4, 0xFF0000));
  const int a = elDraw::LoadObject("IMAGE/A.BMP", 1);
  EXPECT_EQ(elDraw::End(), 1);
  EXPECT_EQ(elDraw::BackBufferSurface(), nullptr);
  EXPECT_EQ(elDraw::ObjectSurface(a), nullptr);
  EXPECT_TRUE(elDraw::ObjectTable[a].name.empty());
  // The count before, so that a Flip after End can be shown to present nothing more.
  const int presents = Display().presents;
  EXPECT_EQ(elDraw::Put(0, 0, a, 0, 0, 4, 4), 0);
  EXPECT_EQ(elDraw::Clear(), 0);
  elDraw::Flip();
  EXPECT_EQ(Display().presents, presents);
}

// The engine's own slots take a picture like any other, and the operations that work on them
// keep to the size of what they find there.
TEST_F(DrawTest, SwapObjectFillsTheEngineSlotsAndTheirUsersStayInsideThem) {
  Picture("IMAGE/B.BMP", Solid(6, 2, 0x0000FF));
  // The engine slots accept SwapObject too; their 800x600 surfaces are replaced by the 6x2
  // picture.
  for (int slot = 0; slot < 4; ++slot) {
    ASSERT_EQ(elDraw::SwapObject("IMAGE/B.BMP", slot, 1), 1) << slot;
    const elDraw::DrawObject& o = elDraw::ObjectTable[slot];
    EXPECT_EQ(o.name, "IMAGE/B.BMP");
    EXPECT_EQ(o.width, 6);
    EXPECT_EQ(o.height, 2);
    EXPECT_EQ(o.surface->Row(1)[5], P565(0x0000FF));
  }
  EXPECT_EQ(Boxes(), 0);
  // Slot 0: the stretch through a device context and the zooms; slot 1: a captured screen
  // and the transition that shows it; slots 2 and 3: the text work surfaces.
  Picture("IMAGE/A.BMP", Solid(40, 30, 0xFF0000));
  const int a = elDraw::LoadObject("IMAGE/A.BMP", 1);
  elDraw::HardwareStretch = 0;
  elDraw::Stretch(10, 10, a, 0, 0, 40, 30, 200, 150);
  elDraw::Zoom2(0, 0, 400, 300, 0);
  elDraw::Zoom4(0, 0, 200, 150, 1);
  elDraw::CaptureScreen(1, 0, 0, 800, 600);
  elDraw::TransitionKind = 3;
  elDraw::TransitionLength = 26;
  elDraw::TransitionCounter = 26;
  elDraw::TransitionDir = -1;
  // The 30 flips run past the 26-frame countdown, so the transition plays out to its end over slot
  // 1 as it now is.
  for (int i = 0; i < 30; ++i) elDraw::Flip();
  elDraw::Text(10, 10, "text on a small work surface");
  elDraw::TextBox(10, 40, 300, 200, "a box of text", 0);
  elDraw::SetBigFont(0, 32);
  elDraw::BigTextBox(10, 100, 400, 300, "big text", 0);
  elDraw::EndBigFont();
  // Slots 2 and 3 still hold the 6-pixel-wide picture after all the text calls.
  EXPECT_EQ(elDraw::ObjectTable[2].width, 6);
  EXPECT_EQ(elDraw::ObjectTable[3].width, 6);
}

TEST_F(DrawTest, CopyBitmapStretchesTheRectangleOntoTheWholeSurface) {
  platform::Image bitmap;
  bitmap.width = 4;
  bitmap.height = 2;
  // Columns red, green, blue, white on the top row; black, grey, yellow, cyan below.
  bitmap.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080, 0xFFFF00, 0x00FFFF};
  struct Case {
    int w, h;                   // the surface
    int x, y, cw, ch;           // the rectangle asked for
    std::vector<uint32_t> rgb;  // the surface afterwards, row by row
  } cases[] = {
      {4,
       2,
       0,
       0,
       0,
       0,
       {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080, 0xFFFF00, 0x00FFFF}},
      {2, 1, 1, 1, 2, 1, {0x808080, 0xFFFF00}},                      // a part, at its own size
      {4, 1, 2, 0, 2, 1, {0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF}},  // doubled
      {2, 1, 0, 0, 4, 2, {0xFF0000, 0x0000FF}},                      // halved: every other pixel
      {3, 1, 2, 1, 3, 1, {0xFFFF00, 0x00FFFF, 0x000000}},            // past the right edge: black
  };
  // Each surface starts marked lost and a successful copy clears the mark; for example, the
  // doubled case takes columns 2 and 3 of the top row, blue and white, and widens each to two
  // pixels: blue, blue, white, white.
  for (const Case& c : cases) {
    platform::Surface surface(c.w, c.h);
    surface.lost = true;
    EXPECT_EQ(elDraw::CopyBitmap(&surface, &bitmap, c.x, c.y, c.cw, c.ch),
              platform::BlitResult::Ok);
    EXPECT_FALSE(surface.lost);
    // Pixels are compared in row order: index i is row i / w, column i % w.
    for (int i = 0; i < c.w * c.h; ++i)
      EXPECT_EQ(surface.Row(i / c.w)[i % c.w], P565(c.rgb[size_t(i)]))
          << c.x << "," << c.cw << " " << i;
  }
  platform::Surface surface(2, 2);
  // A null surface, a null bitmap or a negative width gives Invalid.
  EXPECT_EQ(elDraw::CopyBitmap(nullptr, &bitmap, 0, 0, 0, 0), platform::BlitResult::Invalid);
  EXPECT_EQ(elDraw::CopyBitmap(&surface, nullptr, 0, 0, 0, 0), platform::BlitResult::Invalid);
  EXPECT_EQ(elDraw::CopyBitmap(&surface, &bitmap, 0, 0, -2, 2), platform::BlitResult::Invalid);
}

// A device is kept only if its second field is true and it has both Device3D and
// DeviceTextureSurfaces; keeping it returns 0, ending the enumeration, and passing it over returns
// 1, going on.
TEST_F(DrawTest, EnumDeviceKeepsTheFirstDeviceWith3DAndTextures) {
  using elDraw::DisplayDeviceInfo;
  struct Case {
    DisplayDeviceInfo device;
    int goOn;
    int enumerated;
  } cases[] = {
      {{"ours", true, elDraw::Device3D | elDraw::DeviceStretch, elDraw::DeviceTextureSurfaces},
       0,
       1},
      {{"closed", false, elDraw::Device3D, elDraw::DeviceTextureSurfaces}, 1, 0},
      {{"flat", true, elDraw::DeviceStretch, elDraw::DeviceTextureSurfaces}, 1, 0},
      {{"no textures", true, elDraw::Device3D, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    // Reset before each case; a device that is passed over leaves DeviceEnumerated at 0.
    elDraw::DisplayDevice = 0;
    elDraw::DeviceEnumerated = 1;
    elDraw::DeviceCaps = 0;
    EXPECT_EQ(elDraw::EnumDevice(c.device), c.goOn) << c.device.name;
    EXPECT_EQ(elDraw::DeviceEnumerated, c.enumerated) << c.device.name;
    EXPECT_EQ(elDraw::DisplayDevice, c.enumerated) << c.device.name;
    EXPECT_EQ(elDraw::DeviceCaps, c.enumerated ? c.device.caps : 0) << c.device.name;
  }
  // Screen keeps our display through the enumeration and takes its stretch capability.
  ASSERT_EQ(elDraw::Screen(800, 600, 2), 1);
  EXPECT_EQ(elDraw::DisplayDevice, 1);
  EXPECT_EQ(elDraw::DeviceEnumerated, 1);
  // HardwareStretch comes from the DeviceStretch flag of the device that was kept.
  EXPECT_EQ(elDraw::HardwareStretch, 1);
}
