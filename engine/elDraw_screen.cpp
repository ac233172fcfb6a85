// Screen set-up, the object table and its loaders, colour keys, restore and release.
#include "engine/elDraw.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "platform/bitmap.h"
#include "platform/window.h"

namespace elDraw {
namespace {

constexpr int MaxSurfaceSide = 16384;

const char* const EngineSlotNames[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};

// The one display device of this platform: the window's display, presenting surfaces kept in
// memory through an accelerated renderer where there is one; it stretches and takes
// textures.
const DisplayDeviceInfo Devices[] = {
    {"display", true, Device3D | DeviceStretch, DeviceTextureSurfaces},
};
// What our own drawing code does without a device: stretching blits.
constexpr int32_t EmulationCaps = DeviceStretch;

void ClearSlot(DrawObject& slot) {
  slot.surface.reset();
  slot.name.clear();
  slot.source = 0;
  slot.memoryKind = 2;
  slot.colorKey = 0;
  slot.width = 0;
  slot.height = 0;
}

// Length of a name in characters (UTF-8 code points).
size_t NameLength(const std::string& name) {
  size_t n = 0;
  for (unsigned char c : name)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first free slot from 4 on, claimed under the name, or -1.
int ClaimSlot(const std::string& name) {
  for (int i = FirstPictureSlot; i < ObjectCount; ++i) {
    DrawObject& slot = ObjectTable[i];
    if (slot.name.empty()) {
      slot.name = name;
      slot.source = 0;
      slot.memoryKind = 2;
      return i;
    }
  }
  return -1;
}

std::unique_ptr<platform::Surface> MakeSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > MaxSurfaceSide || height > MaxSurfaceSide)
    return nullptr;
  return std::make_unique<platform::Surface>(width, height);
}

// The last part of every picture load: key the surface on KeyColor, or on its corner.
void KeySlot(DrawObject& slot) {
  if (KeyCornerFlag) {
    SetSurfaceKey(slot.surface.get(), -1);
    slot.colorKey = -1;
  } else {
    SetSurfaceKey(slot.surface.get(), KeyColor);
    slot.colorKey = KeyColor;
  }
}

// Reads the picture file into an already named slot, its key still to be set. False when
// no picture came. Touches nothing but the slot, so that several run at once.
bool ReadIntoSlot(DrawObject& slot, const std::filesystem::path& path, int memoryKind) {
  int width = 0, height = 0;
  slot.surface = LoadBitmap(path.string(), width, height, memoryKind);
  // There are no pictures built into the program to fall back on: a missing file ends here.
  if (!slot.surface) return false;
  slot.width = static_cast<uint16_t>(width);
  slot.height = static_cast<uint16_t>(height);
  return true;
}

// The loaders' reading and keying into an already named slot. False when no picture came.
bool LoadIntoSlot(DrawObject& slot, const std::string& name, int memoryKind) {
  if (!ReadIntoSlot(slot, elSystem::GamePath(name), memoryKind)) return false;
  KeySlot(slot);
  return true;
}

// Threads that read pictures at once: enough to hide the file reads and the first touch
// of each new surface's memory, few enough to leave the other cores alone.
constexpr unsigned MaxReaders = 4;

}  // namespace

platform::Surface* ObjectSurface(int slot) {
  if (slot < 0 || slot >= ObjectCount) return nullptr;
  return ObjectTable[slot].surface.get();
}

platform::Surface* BackBufferSurface() { return BackBuffer.get(); }

int Screen(int width, int height, int mode) {
  static const char* const Title = "elDraw::Screen";
  // Everything of a previous screen goes first.
  DisplayDevice = 0;
  BackBuffer.reset();
  elSystem::ErrorFlag = 0;
  ScreenWidth = width;
  ScreenHeight = height;
  SetArea(0, 0, width, height);
  // The display devices in the order they are offered: the first with 3D and textures is
  // kept; without one, the window's display drawn by our own code.
  for (const DisplayDeviceInfo& device : Devices) {
    if (EnumDevice(device) == 0) break;
  }
  if (!DisplayDevice) {
    DisplayDevice = 1;
    DeviceCaps = EmulationCaps;
  }
  // Every surface lives in memory and the window is ours alone: the mode asks for nothing.
  (void)mode;
  // No real mode switch: full screen scales the picture onto the desktop.
  if (!elSystem::FullScreen) DisplayDepth = elSystem::GetColorBits();
  // The back buffer; what is on screen is the display's, which shows the back buffer.
  BackBuffer = MakeSurface(width, height);
  if (!BackBuffer) return elSystem::Error(Title, "裏画面が生成できません", 0);
  // The engine's own work surfaces in slots 0 to 3, keyed on black.
  static const char* const SlotErrors[4] = {
      "Bufferスプライトが生成できません", "Screenスプライトが生成できません",
      "Fontスプライトが生成できません", "Fontバッファスプライトが生成できません"};
  for (int i = 0; i < FirstPictureSlot; ++i) {
    DrawObject& slot = ObjectTable[i];
    ClearSlot(slot);
    slot.surface = MakeSurface(width, height);
    if (!slot.surface) return elSystem::Error(Title, SlotErrors[i], 0);
    SetSurfaceKey(slot.surface.get(), 0);
    slot.name = EngineSlotNames[i];
    slot.width = static_cast<uint16_t>(width);
    slot.height = static_cast<uint16_t>(height);
  }
  HardwareStretch = ((DeviceEnumerated ? DeviceCaps : EmulationCaps) & DeviceStretch) ? 1 : 0;
  // The pixel layout and the tables built on it.
  if (ScreenFormat555) SetPixelFormat(0x7C00, 0x03E0, 0x001F);
  else SetPixelFormat(0xF800, 0x07E0, 0x001F);
  BuildSineTable();
  if (elSystem::GetColorBits() == 16) BuildColorTables();
  else ClearColorTables();
  // Every picture slot free, the viewer unloaded, the whole back buffer presented.
  for (int i = FirstPictureSlot; i < ObjectCount; ++i) ClearSlot(ObjectTable[i]);
  ViewerPicture = 0;
  ViewerTiles = 0;
  PresentSource = {0, 0, width, height};
  WindowRect = {elSystem::WindowX, elSystem::WindowY, elSystem::WindowX + width,
                elSystem::WindowY + height};
  // The rest of the engine comes up with the screen: sound, music, timers, fonts, joysticks.
  elSound::Init();
  elSound::ClearObjects();
  elSound::InitMidi();
  elSystem::Reset();
  InitFont();
  elSystem::InitJoystick();
  if (elSystem::MouseClipOn) elSystem::ClipMouse();
  return 1;
}

void SetArea(int left, int top, int right, int bottom) { PlayArea = {left, top, right, bottom}; }

void SetColorBits(int depth, int firstFallback, int secondFallback) {
  DisplayDepth = depth;
  FallbackDepths[0] = firstFallback;
  FallbackDepths[1] = secondFallback;
}

int EnumDevice(const DisplayDeviceInfo& device) {
  DeviceEnumerated = 0;
  if (!device.opens) return 1;
  if ((device.caps & Device3D) == 0 || (device.surfaceCaps & DeviceTextureSurfaces) == 0)
    return 1;
  DisplayDevice = 1;
  DeviceEnumerated = 1;
  DeviceCaps = device.caps;
  return 0;
}

std::unique_ptr<platform::Surface> LoadBitmap(const std::string& path, int& width, int& height,
                                              int /*memoryKind*/) {
  std::unique_ptr<platform::Surface> surface;
  const bool read = platform::ReadBmpFileRows(
      path,
      [&](int w, int h) {
        surface = MakeSurface(w, h);
        return surface != nullptr;
      },
      [&](int y, const uint32_t* rgb) {
        uint16_t* out = surface->Row(y);
        for (int x = 0; x < surface->width; ++x) out[x] = RgbToPixel(rgb[x]);
      });
  if (!read) return nullptr;
  width = surface->width;
  height = surface->height;
  return surface;
}

platform::BlitResult CopyBitmap(platform::Surface* surface, const platform::Image* bitmap, int x,
                                int y, int width, int height) {
  if (surface == nullptr || bitmap == nullptr) return platform::BlitResult::Invalid;
  if (surface->lost) surface->Restore();
  if (width == 0) width = bitmap->width;
  if (height == 0) height = bitmap->height;
  if (width < 0 || height < 0) return platform::BlitResult::Invalid;
  platform::LockedPixels px;
  if (!platform::Lock(*surface, px)) return platform::BlitResult::Lost;
  const bool same = width == px.width && height == px.height;
  for (int dy = 0; dy < px.height; ++dy) {
    const int64_t sy = y + (same ? dy : int64_t(dy) * height / px.height);
    uint16_t* row = px.pixels + static_cast<size_t>(dy) * px.pitch;
    for (int dx = 0; dx < px.width; ++dx) {
      const int64_t sx = x + (same ? dx : int64_t(dx) * width / px.width);
      const bool inside = sx >= 0 && sy >= 0 && sx < bitmap->width && sy < bitmap->height;
      row[dx] = inside ? RgbToPixel(bitmap->pixels[static_cast<size_t>(sy) * bitmap->width + sx])
                       : 0;
    }
  }
  platform::Unlock(*surface);
  return platform::BlitResult::Ok;
}

int32_t ColorMatch(platform::Surface* surface, int32_t color) {
  if (surface == nullptr) return -1;
  platform::LockedPixels px;
  if (!platform::Lock(*surface, px)) return -1;
  int32_t value;
  if (color != -1) value = ColorToPixel(static_cast<uint32_t>(color));
  else value = px.width > 0 && px.height > 0 ? px.pixels[0] : 0;
  platform::Unlock(*surface);
  return value;
}

void SetSurfaceKey(platform::Surface* surface, int32_t color) {
  if (surface == nullptr) return;
  const int32_t value = ColorMatch(surface, color);
  if (value < 0) {
    surface->hasColorKey = false;  // the surface could not be read: no key
    return;
  }
  surface->SetColorKey(static_cast<uint16_t>(value));
}

int LoadObject(const std::string& name, int memoryKind) {
  static const char* const Title = "elDraw::LoadObject";
  const std::string named = elSystem::FileDetail(name);
  if (NameLength(name) > MaxNameLength)
    return elSystem::Error(Title, "ファイル名またはリソース名が長すぎます", 0, named);
  const int index = ClaimSlot(name);
  if (index < 0) return elSystem::Error(Title, "オブジェクト数が多過ぎます", 0, named);
  if (!LoadIntoSlot(ObjectTable[index], name, memoryKind))
    return elSystem::Error(Title, "BMPファイルを読み込めません", 0,
                           elSystem::FileDetail(elSystem::GamePath(name)));
  return index;
}

void LoadObjects(const char* const* names, int count, int memoryKind, int* slots) {
  static const char* const Title = "elDraw::LoadObject";
  // Slots are claimed in order, as one LoadObject after another would claim them.
  struct Job {
    int slot = -1;
    const char* error = nullptr;
    std::filesystem::path path;
    bool read = false;
  };
  std::vector<Job> jobs(static_cast<size_t>(count > 0 ? count : 0));
  for (size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    if (NameLength(names[i]) > MaxNameLength) {
      job.error = "ファイル名またはリソース名が長すぎます";
      continue;
    }
    job.slot = ClaimSlot(names[i]);
    if (job.slot < 0) {
      job.error = "オブジェクト数が多過ぎます";
      continue;
    }
    job.path = elSystem::GamePath(names[i]);
  }
  std::atomic<size_t> next{0};
  auto read = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      Job& job = jobs[i];
      if (job.slot >= 0) job.read = ReadIntoSlot(ObjectTable[job.slot], job.path, memoryKind);
    }
  };
  const unsigned helpers =
      std::min<unsigned>({MaxReaders, std::max(1u, std::thread::hardware_concurrency()),
                          static_cast<unsigned>(jobs.size())});
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(read);
  read();
  for (std::thread& t : threads) t.join();
  // Keys, handles and errors in order, on this thread.
  for (size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    if (job.slot >= 0 && !job.read) job.error = "BMPファイルを読み込めません";
    if (job.error) {
      slots[i] = elSystem::Error(Title, job.error, 0,
                                 elSystem::FileDetail(job.path.empty() ? names[i] : job.path));
      continue;
    }
    KeySlot(ObjectTable[job.slot]);
    slots[i] = job.slot;
  }
}

int CreateObject(int width, int height, int /*memoryKind*/) {
  static const char* const Title = "elDraw::CreateObject";
  const int index = ClaimSlot("*");
  if (index < 0) return elSystem::Error(Title, "オブジェクト数が多過ぎます", 0);
  DrawObject& slot = ObjectTable[index];
  slot.width = static_cast<uint16_t>(width);
  slot.height = static_cast<uint16_t>(height);
  slot.surface = MakeSurface(width, height);
  if (!slot.surface) return elSystem::Error(Title, "スプライトを作成できません", 0);
  KeySlot(slot);
  return index;
}

void ReleaseObject(int slot) {
  if (slot < 0 || slot >= ObjectCount) return;
  DrawObject& object = ObjectTable[slot];
  object.surface.reset();
  object.name.clear();
  object.colorKey = 0;
  object.width = 0;
  object.height = 0;
}

int SwapObject(const std::string& name, int slot, int memoryKind) {
  static const char* const Title = "elDraw::SwapObject";
  const std::string named = elSystem::FileDetail(name);
  if (NameLength(name) > MaxNameLength)
    return elSystem::Error(Title, "ファイル名またはリソース名が長すぎます", 0, named);
  // Any slot of the table, the engine's own 0 to 3 included; the code that uses those keeps
  // to the size of what it finds there.
  if (slot < 0 || slot >= ObjectCount)
    return elSystem::Error(Title, "BMPファイルを読み込めません", 0, named);
  DrawObject& object = ObjectTable[slot];
  object.surface.reset();
  object.name = name;
  object.source = 0;
  object.memoryKind = 2;
  object.width = 0;
  object.height = 0;
  if (!LoadIntoSlot(object, name, memoryKind))
    return elSystem::Error(Title, "BMPファイルを読み込めません", 0,
                           elSystem::FileDetail(elSystem::GamePath(name)));
  return 1;
}

int Restore() {
  // The display itself cannot be lost; the back buffer and slots 0 to 3 come back
  // without their contents mattering.
  if (BackBuffer && BackBuffer->lost) BackBuffer->Restore();
  for (int i = 0; i < FirstPictureSlot; ++i) {
    platform::Surface* s = ObjectTable[i].surface.get();
    if (s && s->lost) s->Restore();
  }
  // Pictures are reloaded into their own slots.
  for (int i = FirstPictureSlot; i < ObjectCount; ++i) {
    DrawObject& object = ObjectTable[i];
    if (object.name.empty() || !object.surface || !object.surface->lost) continue;
    object.surface->Restore();
    if (object.name == "*") continue;
    SetColorKey(object.colorKey);
    const std::string name = object.name;
    if (object.source == 1) {
      if (PackReloader) PackReloader(name, i, object.memoryKind);
    } else {
      SwapObject(name, i, object.memoryKind);
    }
  }
  return 1;
}

int End() {
  if (DisplayDevice) {
    for (int i = 0; i < ObjectCount; ++i) ClearSlot(ObjectTable[i]);
    BackBuffer.reset();
    DisplayDevice = 0;
  }
  if (elSystem::FullScreen || elSystem::PopupWindow) platform::GetWindow().Minimise();
  return 1;
}

void SetColorKey(int32_t color) {
  KeyColor = color;
  KeyCornerFlag = 0;
}

void KeyFromCorner() { KeyCornerFlag = 1; }

void SetObjectKey(int slot, int32_t color) {
  if (slot < 0 || slot >= ObjectCount) return;
  ObjectTable[slot].colorKey = color;
  SetSurfaceKey(ObjectTable[slot].surface.get(), color);
}

void CornerObjectKey(int slot) {
  if (slot < 0 || slot >= ObjectCount) return;
  ObjectTable[slot].colorKey = -1;
  SetSurfaceKey(ObjectTable[slot].surface.get(), -1);
}

void CopyObjectKey(int destinationSlot, int sourceSlot) {
  platform::Surface* dst = ObjectSurface(destinationSlot);
  platform::Surface* src = ObjectSurface(sourceSlot);
  if (!dst || !src) return;
  dst->hasColorKey = src->hasColorKey;
  dst->colorKey = src->colorKey;
}

}  // namespace elDraw
