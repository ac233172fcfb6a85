/*
 * Tests elSystem and the platform's single-instance lock against the headless window and its fake
 * clock: key edge states, wait timers, number files in the program folder, error and question
 * boxes with their stderr echo, End's close request, and where the lock file goes. SystemTest runs
 * elSystem::Init before each test and zeroes the draw transition counter, which every key test
 * depends on. NumberFiles points the program folder at a fresh folder for each test and takes it
 * away afterwards. The lock tests point XDG_RUNTIME_DIR, and where needed HOME, at folders they
 * build with chosen modes. The last of them forks a child for each case so that the lock is taken
 * with another user's rights.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/msgbox.h"
#include "support/headless.h"

namespace fs = std::filesystem;

namespace {

class SystemTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    elSystem::Init();
    // A transition left running from before would make every key read 0.
    elDraw::TransitionCounter = 0;
  }
};

// ---- key edge states ----

TEST_F(SystemTest, KeyEdgeStatesFollowThePressAndRelease) {
  struct Step {
    bool down;
    int expected;
  };
  // GetKey takes the previous state and returns the new one: 1 on the press, 3 while held, 2 on
  // the release, 0 once up. A press reads 1 only when the state was 0; straight after the release
  // edge, as in step 7, it reads 3.
  const Step steps[] = {{true, 1}, {true, 3}, {true, 3}, {false, 2}, {false, 0},
                        {true, 1}, {false, 2}, {true, 3}, {false, 2}, {false, 0}};
  int state = 0;
  int i = 0;
  for (const Step& s : steps) {
    Window().SetKey('C', s.down);
    elSystem::GetKey('C', state);
    EXPECT_EQ(state, s.expected) << "step " << i++;
  }
}

TEST_F(SystemTest, KeysReadZeroDuringATransitionAndPressAfresh) {
  int state = 0;
  Window().SetKey(platform::key::Shift, true);
  // While the transition counter is non-zero a held key reads 0 and the state stays 0, so when the
  // transition ends the same held key reads as a fresh press, 1.
  elDraw::TransitionCounter = 5;
  for (int i = 0; i < 3; ++i) {
    elSystem::GetKey(platform::key::Shift, state);
    EXPECT_EQ(state, 0);
  }
  elDraw::TransitionCounter = 0;
  elSystem::GetKey(platform::key::Shift, state);
  EXPECT_EQ(state, 1);
}

TEST_F(SystemTest, KeyCaptureAndViewerAlsoSilenceKeys) {
  // The state starts at 3, held, to show that key capture and the viewer each force it to 0.
  int state = 3;
  Window().SetKey('A', true);
  elSystem::BeginKeyInput();
  elSystem::GetKey('A', state);
  EXPECT_EQ(state, 0);
  elSystem::EndKeyInput();
  elDraw::ViewerOn = 1;
  elSystem::GetKey('A', state);
  EXPECT_EQ(state, 0);
  elDraw::ViewerOn = 0;
}

TEST_F(SystemTest, SelectKeyReturnsACodeOnItsRelease) {
  const int codes[] = {'A', 'B', 1, 0};
  EXPECT_EQ(elSystem::SelectKey(codes), 0);  // step 0 -> 1, nothing chosen
  // With SelectKeyCode and LastKey both 'B' the key is chosen but still down, so nothing is
  // returned; the code comes back only when LastKey drops to 0, and SelectKeyCode is cleared then.
  elSystem::SelectKeyCode = 'B';
  elSystem::LastKey = 'B';
  EXPECT_EQ(elSystem::SelectKey(codes), 0);  // held
  elSystem::LastKey = 0;
  EXPECT_EQ(elSystem::SelectKey(codes), 'B');
  EXPECT_EQ(elSystem::SelectKeyCode, 0);
}

// ---- wait timers ----

TEST_F(SystemTest, WaitTimers) {
  // Reset first, so timer 3 starts unset.
  elSystem::Reset();
  EXPECT_EQ(elSystem::CheckWait(3), 0);  // never set
  ASSERT_EQ(elSystem::SetWait(3, 100), 1);
  // A wait of 100 ms passes at exactly 100: at 99 ms it reads 0, and one more millisecond makes it
  // read 1.
  clock.AdvanceMs(99);
  EXPECT_EQ(elSystem::CheckWait(3), 0);
  clock.AdvanceMs(1);
  EXPECT_EQ(elSystem::CheckWait(3), 1);
  clock.AdvanceMs(5000);
  EXPECT_EQ(elSystem::CheckWait(3), 1);  // stays passed until set again
  // InitWait succeeds with 1 and puts the timer back to not passed.
  ASSERT_EQ(elSystem::InitWait(3), 1);
  EXPECT_EQ(elSystem::CheckWait(3), 0);
}

TEST_F(SystemTest, WaitNumbersOutsideOneToTenAreRefusedWithTheBox) {
  for (int n : {0, 11, -1}) {
    platform::RecordedBoxes().clear();
    // The flag is cleared in each round so that each refusal is seen to set it; InitWait refuses
    // the same numbers with 0.
    elSystem::ErrorFlag = 0;
    EXPECT_EQ(elSystem::SetWait(n, 10), 0);
    ASSERT_EQ(platform::RecordedBoxes().size(), 1u);
    EXPECT_EQ(platform::RecordedBoxes()[0].caption, "エラー発生");
    EXPECT_EQ(platform::RecordedBoxes()[0].text, "elSystem::SetWait : ウェイトNoが範囲外です");
    EXPECT_EQ(elSystem::ErrorFlag, 1);
    EXPECT_EQ(elSystem::InitWait(n), 0);
  }
}

TEST_F(SystemTest, DelayWaitsAndResetsTheFrameTime) {
  uint32_t start = clock.Millis();
  FrameTime = 0.3f;
  // Delay(50) moves the fake clock past start + 50, strictly more, and sets FrameTime back to 0.
  elSystem::Delay(50);
  EXPECT_GT(clock.Millis(), start + 50);
  EXPECT_EQ(FrameTime, 0.0f);
}

// ---- program folder and number files ----

class NumberFiles : public SystemTest {
protected:
  void SetUp() override {
    SystemTest::SetUp();
    // The name carries the process id and the test name, so separate runs and tests never share a
    // folder.
    dir = fs::temp_directory_path() /
          ("tvx-numbers-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    platform::SetProgramFolder(dir);
  }
  void TearDown() override {
    platform::SetProgramFolder({});
    fs::remove_all(dir);
    SystemTest::TearDown();
  }
  void Write(const std::string& name, const std::string& content) {
    // Binary mode writes the content exactly, with no newline added.
    std::ofstream(dir / name, std::ios::binary) << content;
  }
  fs::path dir;
};

TEST_F(NumberFiles, PathEndsWithASeparator) {
  // Both path kinds give the program folder with a trailing slash.
  EXPECT_EQ(elSystem::GetPath(0), dir.string() + "/");
  EXPECT_EQ(elSystem::GetPath(1), dir.string() + "/");
}

TEST_F(NumberFiles, SaveWritesPrintfDigitsAndLoadReadsThemBack) {
  // The file holds the bare printf digits with no newline; LoadNumber and ReadNumber both read
  // them back.
  elSystem::SaveNumber("n.txt", -15);
  std::ifstream in(dir / "n.txt", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "-15");
  EXPECT_EQ(elSystem::LoadNumber("n.txt"), -15);
  EXPECT_EQ(elSystem::ReadNumber("n.txt"), -15);
}

TEST_F(NumberFiles, MalformedFilesReadAsZero) {
  // Empty, non-numeric, overflowing, a lone minus and blanks all read as 0, as does a missing
  // file; leading digits are still taken, so "42xyz" reads 42.
  const std::pair<const char*, const char*> cases[] = {
      {"empty", ""}, {"letters", "abc"}, {"huge", "99999999999999999999"},
      {"minus", "-"}, {"spaces", "   "}};
  for (const auto& [name, content] : cases) {
    Write(name, content);
    EXPECT_EQ(elSystem::LoadNumber(name), 0) << name;
  }
  EXPECT_EQ(elSystem::LoadNumber("missing"), 0);
  Write("lead", "42xyz");
  EXPECT_EQ(elSystem::LoadNumber("lead"), 42);
}

TEST_F(NumberFiles, WriteReportsFailure) {
  // WriteNumber returns 1 on success and 0 when the file cannot be made, here because its folder
  // does not exist.
  EXPECT_EQ(elSystem::WriteNumber("ok.txt", 7), 1);
  EXPECT_EQ(elSystem::WriteNumber("no-such-folder/x.txt", 7), 0);
}

TEST_F(NumberFiles, DataFilesResolveCaseInsensitively) {
  fs::create_directories(dir / "image");
  Write("image/TitleC.bmp", "x");
  // Each part of the name is matched against the disk regardless of case, and a backslash works as
  // a separator. When no file matches, the name comes back as given under the program folder:
  // IMAGE stays upper case even though image exists.
  EXPECT_EQ(elSystem::GamePath("IMAGE/TITLEC.BMP"), dir / "image" / "TitleC.bmp");
  EXPECT_EQ(elSystem::GamePath("IMAGE\\TITLEC.BMP"), dir / "image" / "TitleC.bmp");
  EXPECT_EQ(elSystem::GamePath("IMAGE/NONE.BMP"), dir / "IMAGE" / "NONE.BMP");
}

TEST_F(NumberFiles, DebugPrintAppendsLinesAndReportsFailure) {
  fs::path old = fs::current_path();
  fs::current_path(dir);
  // DebugPrint formats like printf and appends one line per call to DEBUG.TXT in the working
  // directory.
  EXPECT_EQ(elSystem::DebugPrint("a %d", 1), 1);
  EXPECT_EQ(elSystem::DebugPrint("b"), 1);
  std::ifstream in(dir / "DEBUG.TXT");
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "a 1\nb\n");
  fs::create_directory(dir / "ro");
  // The folder becomes readable but not writable, so DebugPrint must return 0 there; root can
  // write to it anyway, so that check is skipped for root.
  chmod((dir / "ro").c_str(), 0500);
  fs::current_path(dir / "ro");
  if (::geteuid() != 0) {
    EXPECT_EQ(elSystem::DebugPrint("c"), 0);
  }
  // The working directory is put back so that later tests do not run from inside the temporary
  // folder.
  fs::current_path(old);
}

// ---- boxes and shutdown ----

TEST_F(SystemTest, ErrorShowsRoutineAndTextAndSetsTheFlag) {
  // Error shows one box of the error kind, joining routine and text with " : ", returns 0 and sets
  // the error flag.
  EXPECT_EQ(elSystem::Error("elDraw::LoadObject", "BMPファイルを読み込めません", 5), 0);
  ASSERT_EQ(platform::RecordedBoxes().size(), 1u);
  EXPECT_EQ(platform::RecordedBoxes()[0].kind, platform::BoxKind::Error);
  EXPECT_EQ(platform::RecordedBoxes()[0].text, "elDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(elSystem::IsError(), 1);
}

// Every box goes to stderr as well, unless the echo is turned off (as the fuzz targets do);
// the box itself is shown or recorded either way.
TEST_F(SystemTest, BoxesAreEchoedToStderrUnlessTheEchoIsOff) {
  for (const bool echo : {true, false}) {
    SCOPED_TRACE(echo ? "echo on" : "echo off");
    platform::RecordedBoxes().clear();
    platform::SetBoxEcho(echo);
    testing::internal::CaptureStderr();
    elSystem::Error("elSound::LoadPack", "WAVEファイルを読み込めません", 0);
    const std::string written = testing::internal::GetCapturedStderr();
    // The echo goes back on before the checks, so a failing check here still leaves it on for the
    // tests after.
    platform::SetBoxEcho(true);
    // An echoed line is the kind in brackets, then the caption, then the box text.
    EXPECT_EQ(written, echo ? "[error] エラー発生: elSound::LoadPack : WAVEファイルを読み込めません\n" : "");
    EXPECT_EQ(platform::RecordedBoxes().size(), 1u);
  }
}

TEST_F(SystemTest, QuestionAndMessageResetTheFrameTime) {
  // The headless box answers with what is set here: No makes Question return 0, Yes makes it
  // return 1.
  platform::SetHeadlessQuestionAnswer(platform::BoxAnswer::No);
  FrameTime = 0.2f;
  EXPECT_EQ(elSystem::Question("really %s?", "quit"), 0);
  EXPECT_EQ(FrameTime, 0.0f);
  platform::SetHeadlessQuestionAnswer(platform::BoxAnswer::Yes);
  EXPECT_EQ(elSystem::Question("again"), 1);
  // The box list is not cleared between the questions, so index 0 is the first one: formatted
  // printf-style and ending in CR LF.
  EXPECT_EQ(platform::RecordedBoxes()[0].text, "really quit?\r\n");
  EXPECT_EQ(platform::RecordedBoxes()[0].caption, "メッセージ");
  EXPECT_EQ(elSystem::MessageBoxOpen, 0);
}

TEST_F(SystemTest, EndRunsOnceAndPostsOneClose) {
  // A second End still returns 1 but does nothing more: CloseState ends at 2 and one Close event
  // is posted in all.
  EXPECT_EQ(elSystem::End(), 1);
  EXPECT_EQ(elSystem::End(), 1);
  EXPECT_EQ(elSystem::CloseState, 2);
  int closes = 0;
  platform::Event e;
  while (Window().PollEvent(e)) closes += e.type == platform::EventType::Close;
  EXPECT_EQ(closes, 1);
}

TEST_F(SystemTest, EndFromTheCloseRequestPostsNothing) {
  // With CloseState already 1, End posts no Close event of its own.
  elSystem::CloseState = 1;
  elSystem::End();
  platform::Event e;
  while (Window().PollEvent(e)) EXPECT_NE(e.type, platform::EventType::Close);
}

// ---- single instance ----

class InstanceLockTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvx-lock-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The lock folder must be private, so the runtime folder is given owner-only rights.
    fs::permissions(dir, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(InstanceLockTest, SecondCopyIsRefusedAndAsksTheFirstToComeForward) {
  // The first lock's callback counts here; the loop below waits up to a second, 200 rounds of 5
  // ms, for the second copy's request to reach it.
  std::atomic<int> raised{0};
  platform::InstanceLock first;
  ASSERT_EQ(first.Acquire("TORVANEX SF SHOOTING:ElMutex", [&] { raised++; }), 1);
  platform::InstanceLock second;
  EXPECT_EQ(second.Acquire("TORVANEX SF SHOOTING:ElMutex", [] {}), 0);
  for (int i = 0; i < 200 && raised == 0; ++i) usleep(5000);
  EXPECT_EQ(raised, 1);
  first.Release();
  // Once the first copy lets go, the second can take the lock.
  EXPECT_EQ(second.Acquire("TORVANEX SF SHOOTING:ElMutex", [] {}), 1);
}

TEST_F(InstanceLockTest, LockFileIsPrivateAndNotFollowedThroughALink) {
  platform::InstanceLock lock;
  ASSERT_EQ(lock.Acquire("name", [] {}), 1);
  struct stat st{};
  ASSERT_EQ(stat((dir / "name.lock").c_str(), &st), 0);
  // The lock file can be read and written by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  lock.Release();
  fs::remove(dir / "name.lock");
  // With a link in place of the lock file, Acquire fails with -1 and the file the link points at
  // is not created.
  fs::create_symlink(dir / "target", dir / "name.lock");
  EXPECT_EQ(lock.Acquire("name", [] {}), -1);
  EXPECT_FALSE(fs::exists(dir / "target"));
}

// The runtime folder is passed over for the cache folder in the home when others may write to
// it or it is a link; with neither usable there is no lock.
TEST_F(InstanceLockTest, AFolderOthersMayWriteToIsPassedOver) {
  const char* oldHome = std::getenv("HOME");
  // HOME is copied so that it can be put back after the cases.
  const std::string savedHome = oldHome ? oldHome : "";
  const fs::path home = dir / "home";
  const fs::path runtime = dir / "runtime";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  struct Case {
    const char* name;
    unsigned runtimeMode;  // 0: the runtime folder is a link to a private folder
    unsigned cacheMode;
    fs::path expected;     // empty: no folder, no lock
  };
  // The runtime folder is taken as long as neither group nor others may write to it, 0755
  // included. Group or other write, even with the sticky bit, or a link moves the lock to
  // HOME/.cache. With both folders open to all, LockFolder returns an empty path and Acquire
  // returns -1.
  const Case cases[] = {
      {"private runtime folder", 0700, 0700, runtime},
      {"runtime folder readable by all", 0755, 0700, runtime},
      {"group may write", 0770, 0700, home / ".cache"},
      {"others may write", 0707, 0700, home / ".cache"},
      {"sticky and open to all, like /tmp", 01777, 0700, home / ".cache"},
      {"runtime folder is a link", 0, 0700, home / ".cache"},
      {"both open to others", 0777, 0777, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from freshly made folders.
    fs::remove_all(runtime);
    fs::remove_all(home);
    fs::create_directories(home / ".cache");
    chmod((home / ".cache").c_str(), c.cacheMode);
    if (c.runtimeMode == 0) {
      fs::create_directories(dir / "elsewhere");
      chmod((dir / "elsewhere").c_str(), 0700);
      fs::create_directory_symlink(dir / "elsewhere", runtime);
    } else {
      fs::create_directories(runtime);
      chmod(runtime.c_str(), c.runtimeMode);
    }
    EXPECT_EQ(platform::InstanceLock::LockFolder(), c.expected.string());
    platform::InstanceLock lock;
    const int result = lock.Acquire("name", [] {});
    if (c.expected.empty()) {
      EXPECT_EQ(result, -1);
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(fs::exists(c.expected / "name.lock"));
    }
  }
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
}

// A folder we may not write to is passed over like one that is not ours, so that a second
// copy still finds the first; where no folder takes the lock, the copy says it runs
// unguarded. Each case runs in a child process, as another user where the tests run as root
// (root writes into read-only folders all the same).
TEST_F(InstanceLockTest, AFolderWeMayNotWriteToIsPassedOverAndNoLockIsSaid) {
  enum Runtime { RuntimePrivate, RuntimeReadOnly, RuntimeNotOurs, RuntimeUnmakeable, RuntimeUnset };
  enum Cache { CachePrivate, CacheReadOnly, CacheMadeInHome, CacheHomeReadOnly };
  struct Case {
    const char* name;
    Runtime runtime;
    Cache cache;
    const char* expected;  // "runtime", "cache", or "" for no lock at all
  };
  const Case cases[] = {
      {"both usable", RuntimePrivate, CachePrivate, "runtime"},
      {"runtime folder read-only", RuntimeReadOnly, CachePrivate, "cache"},
      {"runtime folder another user's", RuntimeNotOurs, CachePrivate, "cache"},
      {"runtime folder missing, cannot be made", RuntimeUnmakeable, CachePrivate, "cache"},
      {"runtime folder unset, cache made in the home", RuntimeUnset, CacheMadeInHome, "cache"},
      {"cache read-only, runtime usable", RuntimePrivate, CacheReadOnly, "runtime"},
      {"both read-only", RuntimeReadOnly, CacheReadOnly, ""},
      {"runtime read-only, home read-only", RuntimeReadOnly, CacheHomeReadOnly, ""},
      {"runtime unset, cache read-only", RuntimeUnset, CacheReadOnly, ""},
  };
  const bool root = geteuid() == 0;
  // As root the child runs as uid and gid 65534, since root ignores the read-only modes these
  // cases depend on.
  const uid_t user = root ? 65534 : getuid();
  const gid_t group = root ? 65534 : getgid();
  // The child's user has to pass through the test folder, which SetUp made owner-only.
  chmod(dir.c_str(), 0755);
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = dir / ("case" + std::to_string(i++));
    const fs::path home = base / "home", cache = home / ".cache";
    fs::path runtime = base / "runtime";
    fs::create_directories(home);
    // Made as the child's user, then given the mode the case asks for.
    auto own = [&](const fs::path& p, unsigned mode) {
      fs::create_directories(p);
      ASSERT_EQ(chown(p.c_str(), user, group), 0);
      ASSERT_EQ(chmod(p.c_str(), mode), 0);
    };
    own(base, 0755);
    switch (c.runtime) {
      case RuntimePrivate: own(runtime, 0700); break;
      case RuntimeReadOnly: own(runtime, 0500); break;
      // The root folder is not owned by the child's user.
      case RuntimeNotOurs: runtime = "/"; break;
      // The runtime folder would have to be made inside a folder the child cannot write to.
      case RuntimeUnmakeable: own(base / "locked", 0500); runtime = base / "locked" / "run"; break;
      case RuntimeUnset: runtime.clear(); break;
    }
    switch (c.cache) {
      case CachePrivate: own(cache, 0700); own(home, 0700); break;
      case CacheReadOnly: own(cache, 0500); own(home, 0700); break;
      // There is no cache folder, so the lock code has to make one in the writable home.
      case CacheMadeInHome: own(home, 0700); break;
      // The home is read-only and has no cache folder, so none can be made.
      case CacheHomeReadOnly: own(home, 0500); break;
    }
    const fs::path errFile = dir / ("stderr" + std::to_string(i));
    // The child moves its stderr onto this file only after LockFolder has run, so the file holds
    // only what the two Acquire calls say.
    const int err = open(errFile.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(err, 0);
    int report[2];
    // The child writes its LockFolder result and both Acquire results down this pipe, one per
    // line.
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      // The group is changed before the user, since once the user is switched the process may no
      // longer change its group; a failed switch exits with 2 and fails the case.
      if (root && (setgid(group) != 0 || setuid(user) != 0)) _exit(2);
      if (runtime.empty()) unsetenv("XDG_RUNTIME_DIR");
      else setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
      setenv("HOME", home.c_str(), 1);
      std::string out = platform::InstanceLock::LockFolder() + "\n";
      if (dup2(err, 2) < 0) _exit(3);
      platform::InstanceLock first, second;
      out += std::to_string(first.Acquire("name", [] {})) + "\n";
      out += std::to_string(second.Acquire("name", [] {})) + "\n";
      (void)!write(report[1], out.data(), out.size());
      // _exit leaves without running the test framework's exit handlers in the child.
      _exit(0);
    }
    // The parent closes its write end so that the read loop sees end of file when the child exits;
    // it also closes its copy of the stderr file.
    close(report[1]);
    close(err);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::ifstream errIn(errFile);
    const std::string said((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());

    const std::string expected = std::string(c.expected) == "runtime" ? runtime.string()
                                 : std::string(c.expected) == "cache" ? cache.string()
                                                                      : std::string();
    if (!expected.empty()) {
      // The first copy locks in the expected folder, the second finds it there.
      EXPECT_EQ(got, expected + "\n1\n0\n");
      EXPECT_TRUE(fs::exists(fs::path(expected) / "name.lock"));
      EXPECT_EQ(said, "");
    } else {
      // Neither copy has a lock, and each says so on a line of its own.
      EXPECT_EQ(got, "\n-1\n-1\n");
      // Each copy's warning ends in a newline, so two lines mean one warning per Acquire.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
      EXPECT_NE(said.find("running without the guard against a second copy"), std::string::npos)
          << said;
    }
  }
}

}  // namespace
