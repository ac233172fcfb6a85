#pragma once
// Inside the platform layer only: the services of the backend that platform::Init chose, and
// the makers of each backend's services (defined in platform/sdl/ and platform/headless/).
#include <memory>

namespace platform {

class AudioDevice;
class Display;
class Joysticks;
class MessageBoxes;
class MusicPlayer;
class SdlDisplay;
class Window;

struct Services {
  Services();
  ~Services();
  std::unique_ptr<Display> display;  // made before the window, which shows through it
  std::unique_ptr<Window> window;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<MusicPlayer> music;
  std::unique_ptr<MessageBoxes> boxes;
  std::unique_ptr<Joysticks> joysticks;
};

// The services installed by Init. Before Init, and after Shutdown, the first use installs
// the headless ones.
Services& Installed();

// Each backend fills every service with its own implementation: platform/sdl/services_sdl.cpp
// (which also starts SDL itself, and StopSdl ends it once the services are gone) and
// platform/headless/services_headless.cpp.
void InstallSdlServices(Services& services);
void StopSdl();
void InstallHeadlessServices(Services& services);

// The makers of each backend's services, one beside each implementation.

std::unique_ptr<Window> MakeSdlWindow(SdlDisplay& display);
std::unique_ptr<AudioDevice> MakeSdlAudioDevice();
std::unique_ptr<MusicPlayer> MakeSdlMusicPlayer();
std::unique_ptr<MessageBoxes> MakeSdlMessageBoxes();
std::unique_ptr<Joysticks> MakeSdlJoysticks();

std::unique_ptr<Display> MakeHeadlessDisplay();
std::unique_ptr<Window> MakeHeadlessWindow();
std::unique_ptr<AudioDevice> MakeHeadlessAudioDevice();
std::unique_ptr<MusicPlayer> MakeHeadlessMusicPlayer();
std::unique_ptr<MessageBoxes> MakeHeadlessMessageBoxes();
std::unique_ptr<Joysticks> MakeHeadlessJoysticks();

// The sound output's own state, released before the device goes (platform/audio.cpp).
void ShutdownAudio();

}  // namespace platform
