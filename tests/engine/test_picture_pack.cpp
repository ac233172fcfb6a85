// Picture packs: the bytes AppendPack writes, loading by name, reloading after a loss, and
// malformed packs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/elDraw.h"
#include "support/draw.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// One entry: width, height, name and NUL, then the pixels.
Bytes Entry(uint16_t w, uint16_t h, const std::string& name, const std::vector<uint16_t>& px) {
  // Width and height go in first, each as two bytes with the low byte first, so a width of 3
  // becomes 0x03, 0x00.
  Bytes b;
  for (const unsigned v : {unsigned(w), unsigned(h)}) {
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t(v >> 8));
  }
  // The name's bytes are copied as they are, and one 0 byte ends it.
  for (const char c : name) b.push_back(uint8_t(c));
  b.push_back(0);
  // Each pixel is a 16-bit word written low byte first, so 0x4302 is stored as 0x02, 0x43.
  for (const uint16_t v : px) {
    b.push_back(uint8_t(v & 0xFF));
    b.push_back(uint8_t(v >> 8));
  }
  return b;
}
// Joins entries into one pack. The left operand is taken by value and grown, so neither argument
// is changed.
Bytes operator+(Bytes a, const Bytes& b) {
  for (const uint8_t v : b) a.push_back(v);
  return a;
}

// The pack file name is cleared both before and after each test, so every test starts with no pack
// named. The first call in MissingPackOrEntryFailsWithItsMessage depends on that.
class PicturePackTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    elDraw::PackFile.clear();
  }
  void TearDown() override {
    elDraw::PackFile.clear();
    DrawTest::TearDown();
  }
  // Writes the bytes as PICS.PAK in the test folder and names that file as the pack that later
  // loads read.
  void Pack(const Bytes& bytes) {
    drawtest::WriteFile(folder / "PICS.PAK", bytes);
    elDraw::SetPackFile("PICS.PAK");
  }
  // The first slot a load would take now.
  int NextFree() {
    // Returns 0 when every picture slot is taken. That is the same value a failed load returns.
    for (int i = elDraw::FirstPictureSlot; i < elDraw::ObjectCount; ++i)
      if (elDraw::ObjectTable[i].name.empty()) return i;
    return 0;
  }
};

TEST_F(PicturePackTest, AppendWritesSizeNameAndFifteenBitPixels) {
  Picture("A.BMP", drawtest::Bmp24(2, 1, [](int x, int) { return x == 0 ? 0u : 0xFFFFFFu; }));
  ASSERT_EQ(elDraw::AppendPack("OUT.PAK", "A.BMP"), 1);
  // White 0xFFFFFF keeps 5 bits per channel: 31<<10 | 31<<5 | 31 = 0x7FFF, stored as FF 7F. Black
  // stays 0x0000.
  const Bytes expected = {0x02, 0x00, 0x01, 0x00, 'A', '.', 'B', 'M', 'P', 0x00,
                          0x00, 0x00, 0xFF, 0x7F};
  EXPECT_EQ(ReadAll(folder / "OUT.PAK"), expected);
  // The picture's slot is given back.
  EXPECT_EQ(NextFree(), elDraw::FirstPictureSlot);

  // Appending again adds an entry behind the first; a folder is left out of the name, and
  // colours too dark for 5 bits keep blue 1.
  Picture("IMAGE/DARK.BMP", drawtest::Bmp24(3, 1, [](int x, int) {
            // 0x040404 drops to 0 in every channel and is written as 0x0001. 0x0000F8 gives blue
            // 31, so 0x001F. 0x80C010 gives 16<<10 | 24<<5 | 2 = 0x4302.
            return x == 0 ? 0x040404u : x == 1 ? 0x0000F8u : 0x80C010u;
          }));
  // The name is given with a backslash, yet the entry is named DARK.BMP.
  ASSERT_EQ(elDraw::AppendPack("OUT.PAK", "IMAGE\\DARK.BMP"), 1);
  const Bytes second = Entry(3, 1, "DARK.BMP", {0x0001, 0x001F, 0x4302});
  EXPECT_EQ(ReadAll(folder / "OUT.PAK"), expected + second);
}

TEST_F(PicturePackTest, AppendOfAMissingPictureWritesNothing) {
  EXPECT_EQ(elDraw::AppendPack("OUT.PAK", "NONE.BMP"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "OUT.PAK"));
  // The failure comes from the picture loader's own message, not from the pack writer.
  EXPECT_EQ(LastBox(), "elDraw::LoadObject : BMPファイルを読み込めません");
}

TEST_F(PicturePackTest, LoadFindsTheEntryInAnyCaseAndConvertsToTheScreenFormat) {
  Pack(Entry(1, 1, "FIRST.BMP", {0x1234}) +
       Entry(2, 2, "SHIP.BMP", {0x7FFF, 0x0000, 0x7C00, 0x0001}));
  // The lower-case name finds SHIP.BMP, which is the second entry, so the reader must step over
  // FIRST.BMP.
  const int slot = elDraw::LoadPack("ship.bmp", 1);
  ASSERT_EQ(slot, elDraw::FirstPictureSlot);
  EXPECT_EQ(Boxes(), 0);
  const elDraw::DrawObject& o = elDraw::ObjectTable[slot];
  EXPECT_EQ(o.name, "SHIP.BMP");
  EXPECT_EQ(o.source, 1);
  EXPECT_EQ(o.memoryKind, 2);
  EXPECT_EQ(o.width, 2);
  EXPECT_EQ(o.height, 2);
  EXPECT_EQ(o.colorKey, 0);
  const platform::Surface* s = o.surface.get();
  ASSERT_NE(s, nullptr);
  // 15-bit 0x7FFF widens to 5-6-5: red 31<<11 = 0xF800, green 31<<1 = 62, then 62<<5 = 0x07C0, and
  // blue 0x1F. Together that is 0xFFDF.
  EXPECT_EQ(s->Row(0)[0], 0xFFDF);  // green's lowest bit 0
  EXPECT_EQ(s->Row(0)[1], 0x0000);
  // 0x7C00 is red 31 alone, which becomes 0xF800.
  EXPECT_EQ(s->Row(1)[0], 0xF800);
  EXPECT_EQ(s->Row(1)[1], 0x0001);
  EXPECT_TRUE(s->hasColorKey);
  EXPECT_EQ(s->colorKey, 0);
  // The temporary surface was given back: the next load takes the next slot.
  EXPECT_EQ(elDraw::LoadPack("FIRST.BMP", 1), slot + 1);
  EXPECT_EQ(NextFree(), slot + 2);
}

TEST_F(PicturePackTest, LoadKeysOnTheCornerWhenAsked) {
  Pack(Entry(2, 1, "K.BMP", {0x001F, 0x7C00}));
  elDraw::KeyFromCorner();
  // With the corner key asked for, the object's key reads -1 and the surface takes the top-left
  // pixel: blue 31, which is 0x001F in both formats.
  const int slot = elDraw::LoadPack("K.BMP", 1);
  elDraw::SetColorKey(0);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(elDraw::ObjectTable[slot].colorKey, -1);
  EXPECT_EQ(elDraw::ObjectTable[slot].surface->colorKey, 0x001F);
}

TEST_F(PicturePackTest, MissingPackOrEntryFailsWithItsMessage) {
  EXPECT_EQ(elDraw::LoadPack("SHIP.BMP", 1), 0);
  // No pack named and a named pack that is absent both give this same message.
  EXPECT_EQ(LastBox(), "elDraw::LoadPack : パックファイル名が指定されていません");
  elDraw::SetPackFile("NOT-THERE.PAK");
  EXPECT_EQ(elDraw::LoadPack("SHIP.BMP", 1), 0);
  EXPECT_EQ(LastBox(), "elDraw::LoadPack : パックファイル名が指定されていません");
  Pack(Entry(1, 1, "A.BMP", {1}));
  EXPECT_EQ(elDraw::LoadPack("B.BMP", 1), 0);
  EXPECT_EQ(LastBox(), "elDraw::LoadPack : BMPファイルを読み込めません");
  // A failed lookup leaves no slot taken.
  EXPECT_EQ(NextFree(), elDraw::FirstPictureSlot);
}

TEST_F(PicturePackTest, MalformedPacksFailCleanly) {
  const Bytes good = Entry(2, 1, "GOOD.BMP", {1, 2});
  const std::string longName(128, 'N');
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Each case must fail to find GOOD.BMP. X.BMP claims 2x1 pixels but has none, so skipping its 4
  // pixel bytes eats the 0xFF and 3 bytes of GOOD's header. The 0xFFFF by 0xFFFF entry claims
  // about 8.6e9 pixel bytes.
  const std::vector<Case> cases = {
      {"empty file", {}},
      {"short header", {0x02, 0x00, 0x01}},
      {"name without its NUL", Bytes{0x01, 0x00, 0x01, 0x00, uint8_t('G'), uint8_t('O')}},
      {"name of 128 bytes", Entry(1, 1, longName, {1}) + good},
      {"pixels cut short", [&] {
         // Dropping the last byte leaves the second pixel one byte short.
         Bytes b = good;
         b.pop_back();
         return b;
       }()},
      {"walk thrown off by a short earlier entry",
       Entry(2, 1, "X.BMP", {}) + Bytes{0xFF} + good},
      {"huge entry in front", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'Z', 0} + good},
      {"entry without pixels", Entry(0, 5, "GOOD.BMP", {})},
      {"entry wider than a surface", Entry(20000, 1, "GOOD.BMP", std::vector<uint16_t>(20000, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the boxes lets LastBox show only this case's message.
    platform::RecordedBoxes().clear();
    Pack(c.bytes);
    EXPECT_EQ(elDraw::LoadPack("GOOD.BMP", 1), 0);
    EXPECT_EQ(LastBox(), "elDraw::LoadPack : BMPファイルを読み込めません");
    EXPECT_EQ(NextFree(), elDraw::FirstPictureSlot);
  }
  // A name of exactly 127 bytes is fine.
  const std::string name127(127, 'M');
  // A 127-byte name must not throw the walk off, since GOOD.BMP behind it still loads.
  Pack(Entry(1, 1, name127, {5}) + good);
  EXPECT_NE(elDraw::LoadPack(name127, 1), 0);
  EXPECT_NE(elDraw::LoadPack("GOOD.BMP", 1), 0);
}

TEST_F(PicturePackTest, RestoreReloadsPackSlotsFromThePack) {
  Pack(Entry(2, 1, "BG.BMP", {0x7C00, 0x001F}));
  // The created object takes the first picture slot, so the pack entry lands in a later one.
  ASSERT_NE(elDraw::CreateObject(4, 4, 1), 0);  // the pack slot is not the first
  const int slot = elDraw::LoadPack("BG.BMP", 1);
  ASSERT_NE(slot, 0);
  platform::Surface* s = elDraw::ObjectSurface(slot);
  s->Row(0)[0] = 0x1111;
  s->MarkLost();
  elDraw::SetColorKey(0x00FFFFFF);
  elDraw::ObjectTable[slot].colorKey = 0;
  ASSERT_EQ(elDraw::Restore(), 1);
  elDraw::SetColorKey(0);
  const elDraw::DrawObject& o = elDraw::ObjectTable[slot];
  ASSERT_NE(o.surface, nullptr);
  EXPECT_FALSE(o.surface->lost);
  EXPECT_EQ(o.surface->Row(0)[0], 0xF800);
  EXPECT_EQ(o.surface->Row(0)[1], 0x001F);
  EXPECT_EQ(o.source, 1);
  EXPECT_EQ(o.name, "BG.BMP");
  EXPECT_EQ(NextFree(), slot + 1);
}

TEST_F(PicturePackTest, SwapPackRebuildsTheGivenSlot) {
  Pack(Entry(1, 2, "P.BMP", {0x03E0, 0x7FFF}));
  Picture("IMAGE/Q.BMP", drawtest::Bmp24(3, 3, [](int, int) { return 0xFF0000u; }));
  // A picture loaded from a BMP file is replaced in place by the pack entry.
  const int slot = elDraw::LoadObject("IMAGE/Q.BMP", 1);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(elDraw::SwapPack("p.bmp", slot, 1), slot);
  const elDraw::DrawObject& o = elDraw::ObjectTable[slot];
  EXPECT_EQ(o.name, "P.BMP");
  EXPECT_EQ(o.source, 1);
  EXPECT_EQ(o.width, 1);
  EXPECT_EQ(o.height, 2);
  // 0x03E0 is green 31, which widens to 62<<5 = 0x07C0.
  EXPECT_EQ(o.surface->Row(0)[0], 0x07C0);
  EXPECT_EQ(NextFree(), slot + 1);
  EXPECT_EQ(elDraw::SwapPack("P.BMP", 2, 1), 2);  // the engine's own slots too
  EXPECT_EQ(elDraw::ObjectTable[2].name, "P.BMP");
  EXPECT_EQ(elDraw::ObjectTable[2].width, 1);
  // Slot 500 is refused with 0.
  EXPECT_EQ(elDraw::SwapPack("P.BMP", 500, 1), 0);
  EXPECT_EQ(elDraw::SwapPack("NOPE.BMP", slot, 1), 0);
  EXPECT_EQ(LastBox(), "elDraw::SwapPack : BMPファイルを読み込めません");
  EXPECT_EQ(elDraw::ObjectTable[slot].name, "P.BMP");  // a lookup that fails changes nothing
}

TEST_F(PicturePackTest, ConvertWantsADeeperDesktop) {
  Picture("IMAGE/A.BMP", drawtest::Bmp24(1, 1, [](int, int) { return 0xFFFFFFu; }));
  // This fixture's desktop is too shallow, so Convert returns 0 and writes no file.
  EXPECT_EQ(elDraw::Convert("OUT.PAK", "IMAGE", 1), 0);
  EXPECT_EQ(LastBox(), "elDraw::Convert : 画面をフルカラーにして下さい");
  EXPECT_FALSE(std::filesystem::exists(folder / "OUT.PAK"));
}

TEST_F(PicturePackTest, ReaderStepsOnABufferInMemory) {
  Bytes b = Entry(1, 1, "A", {0x7FFF}) + Entry(2, 1, "B", {0x0421, 0x0000});
  // fmemopen is POSIX. It lets the reader run on the byte buffer as if it were a file.
  std::FILE* f = fmemopen(b.data(), b.size(), "rb");
  ASSERT_NE(f, nullptr);
  elDraw::PackEntry e;
  ASSERT_TRUE(elDraw::FindPackEntry(f, "B", e));
  EXPECT_EQ(e.width, 2);
  EXPECT_EQ(e.height, 1);
  // Entry A takes 4 + 2 + 2 = 8 bytes. B's header and "B\0" add 4 + 2, so B's pixels start at 14.
  EXPECT_EQ(e.pixelOffset, long(4 + 2 + 2 + 4 + 2));
  uint16_t px[2] = {9, 9};
  platform::LockedPixels dst{px, 2, 2, 1};
  ASSERT_TRUE(elDraw::ReadPackPixels(f, e, dst));
  // 0x0421 is 1 in each channel. It widens to 1<<11 | 2<<5 | 1 = 0x0841.
  EXPECT_EQ(px[0], 0x0841);
  EXPECT_EQ(px[1], 0);
  platform::LockedPixels small{px, 1, 1, 1};
  // A destination smaller than the entry is refused.
  EXPECT_FALSE(elDraw::ReadPackPixels(f, e, small));
  EXPECT_FALSE(elDraw::FindPackEntry(f, "a", e));  // the reader itself compares exactly
  std::fclose(f);
}

}  // namespace
