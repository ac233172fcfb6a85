// A loader that cannot read its file shows the engine's error box with its usual text, and
// the box's line on stderr names the file (or the pack and its entry) that failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "platform/audio.h"
#include "platform/headless/msgbox_headless.h"
#include "support/draw.h"

namespace {

// The audio device is marked present so that elSound::Init succeeds. Sound objects, pack names,
// the sound pack path and ErrorFlag are cleared on both sides of each test, so a pack chosen in
// one case cannot leak into another.
class LoadErrorNames : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    platform::SetAudioDeviceMissing(false);
    ASSERT_EQ(elSound::Init(), 1);
    elSound::ClearObjects();
    elDraw::PackFile.clear();
    elSystem::ErrorFlag = 0;
  }
  void TearDown() override {
    elSound::ClearObjects();
    elSound::Release();
    elDraw::PackFile.clear();
    elSound::SoundPackPath.clear();
    elSystem::ErrorFlag = 0;
    DrawTest::TearDown();
  }
};

// One loader call, with the exact box text it must show and the strings its stderr line must also
// contain.
struct Case {
  const char* loader;
  std::function<void()> load;
  std::string box;                   // the box's text, as it always was
  std::vector<std::string> named;    // what the stderr line must name besides
};

TEST_F(LoadErrorNames, TheStderrLineNamesTheFileTheBoxKeepsItsText) {
  // Present but unreadable: half a header.
  drawtest::WriteFile(folder / "IMAGE" / "HALF.BMP", {'B', 'M', 0x10, 0x00});
  const std::string image = (folder / "IMAGE").string();
  const std::string picturePack = (folder / "PICS.PAK").string();
  const std::string soundPack = (folder / "SOUND" / "SE.PAK").string();
  // The pack cases expect the stderr line to name both the entry and the pack's full path under
  // the test folder. The file cases name the full path of the file itself.
  const Case cases[] = {
      {"elDraw::LoadObject",
       [] { elDraw::LoadObject("IMAGE/ZAK1.BMP", 1); },
       "elDraw::LoadObject : BMPファイルを読み込めません",
       {image + "/ZAK1.BMP"}},
      {"elDraw::LoadObject of a broken file",
       [] { elDraw::LoadObject("IMAGE/HALF.BMP", 1); },
       "elDraw::LoadObject : BMPファイルを読み込めません",
       {image + "/HALF.BMP"}},
      {"elDraw::LoadObjects",
       [] {
         const char* const names[] = {"IMAGE/HALF.BMP"};
         int slot = -1;
         elDraw::LoadObjects(names, 1, 1, &slot);
       },
       "elDraw::LoadObject : BMPファイルを読み込めません",
       {image + "/HALF.BMP"}},
      {"elDraw::SwapObject",
       [] { elDraw::SwapObject("IMAGE/BOSS1.BMP", elDraw::FirstPictureSlot, 1); },
       "elDraw::SwapObject : BMPファイルを読み込めません",
       {image + "/BOSS1.BMP"}},
      {"elDraw::LoadPack",
       [] {
         elDraw::SetPackFile("PICS.PAK");
         elDraw::LoadPack("ZAK2.BMP", 1);
       },
       "elDraw::LoadPack : パックファイル名が指定されていません",
       {"ZAK2.BMP", picturePack}},
      {"elSound::LoadObject",
       [] { elSound::LoadObject("SOUND/SHOT.WAV", 1); },
       "elSound::LoadObject : WAVEリソースが見つかりません",
       {(folder / "SOUND" / "SHOT.WAV").string()}},
      {"elSound::LoadPack",
       [] {
         elSound::SetPack("SOUND/SE.PAK");
         elSound::LoadPack("BOMB.WAV", 1);
       },
       "elSound::LoadPack : パックファイル名が指定されていません",
       {"BOMB.WAV", soundPack}},
      {"elSound::LoadStream",
       [] {
         elSound::SetPack("SOUND/SE.PAK");
         elSound::LoadStream("SONG.WAV", 0);
       },
       "elSound::LoadStream : パックファイル名が指定されていません",
       {"SONG.WAV", soundPack}},
  };
  // Each case starts with no recorded boxes and captures stderr around the single load call. That
  // way exactly one box and one stderr line can be tied to that loader.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loader);
    platform::RecordedBoxes().clear();
    testing::internal::CaptureStderr();
    c.load();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform::RecordedBoxes().size(), 1u);
    EXPECT_EQ(platform::RecordedBoxes().back().caption, "エラー発生");
    EXPECT_EQ(platform::RecordedBoxes().back().text, c.box);
    // One line: the box as it reads, then what failed.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Using rfind with position 0 checks that the line begins with this prefix. The opening
    // parenthesis marks where the failing names follow.
    EXPECT_EQ(err.rfind("[error] エラー発生: " + c.box + " (", 0), 0u) << err;
    for (const std::string& name : c.named) EXPECT_NE(err.find(name), std::string::npos) << err;
  }
}

}  // namespace
