#pragma once

namespace sb {

class AssetSource;
class AudioDevice;
class Desktop;
class Display;
class FontMetrics;
class PhoneBridge;
class ProcessMemory;
class ProfileStore;

// Everything outside the process that the engine needs. Whoever builds it keeps the parts alive.
struct Platform {
  AssetSource& assets;
  Display& display;
  FontMetrics& fonts;
  AudioDevice& audio;
  ProfileStore& profiles;
  Desktop& desktop;
  PhoneBridge& bridge;
  ProcessMemory& memory;
};

}  // namespace sb
