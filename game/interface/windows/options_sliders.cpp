/*
 * Ties the five sliders to the settings they change. A move of the knob shows its share as a
 * percentage and applies it to the engine at once; dragging a volume also starts a sample, which
 * lasts until the knob is dropped or the sample ends. One lookup from name to channel decides both
 * which setting is written and whether there is a sample.
 */
#include "game/interface/windows/options_sliders.h"

#include "game/hubs.h"
#include "game/interface/windows/slider.h"

namespace sb {
namespace {

constexpr const char* kSliders[] = {"sfx", "env", "mus", "voc", "gamma"};
constexpr float kSliderWidth = 190;

Slider SliderOf(Engine& engine, const std::string& name) {
  return {engine, "dialog_options_" + name + "_scroll_slider", kSliderWidth};
}

std::string SampleOf(const std::string& slider) { return "assets/audio/reserved/aud_temp_" + slider; }

}  // namespace

void OptionsSliders::Init() {
  for (const char* name : kSliders) {
    // The captured name is a pointer to a string literal, so it outlives the loop; this object has
    // to outlive the callbacks.
    SliderOf(engine, name)
        .Bind({.set = [this, name](float share) { ScrollSet(name, share); },
               .drag = [this, name] { ScrollPlaySound(name); },
               .drop = [this, name] { ScrollStopSound(name); }});
  }
}

void OptionsSliders::Show() const {
  Settings settings = engine.GetSettings();
  for (const char* name : kSliders) {
    const float share = SettingOf(name, settings);
    SliderOf(engine, name).Show(share);
    ShowPercent(name, share);
  }
}

std::optional<AudioChannel> OptionsSliders::GetSlideType(const std::string& slider) {
  if (slider == "sfx") return AudioChannel::kSfx;
  if (slider == "env") return AudioChannel::kEnv;
  if (slider == "mus") return AudioChannel::kSoundtrack;
  if (slider == "voc") return AudioChannel::kVoice;
  return std::nullopt;
}

// The reference points into the settings passed in, so writing through it changes the caller's
// copy. A name without a channel falls to the gamma.
float& OptionsSliders::SettingOf(const std::string& slider, Settings& settings) {
  const std::optional<AudioChannel> channel = GetSlideType(slider);
  return channel ? settings.volumes[static_cast<std::size_t>(*channel)] : settings.gamma;
}

void OptionsSliders::ShowPercent(const std::string& slider, float share) const {
  scene["txt_dialog_options_" + slider + "_percent"].SetLiteralText(
      std::to_string(Slider::WholePart(share, 100)) + "%");
}

void OptionsSliders::ScrollSet(const std::string& slider, float share) const {
  ShowPercent(slider, share);
  // Starts from the engine's present settings each time, so only this slider's value changes.
  Settings settings = engine.GetSettings();
  SettingOf(slider, settings) = share;
  engine.ChangeSettings(settings);
}

void OptionsSliders::ScrollPlaySound(const std::string& slider) {
  const std::optional<AudioChannel> channel = GetSlideType(slider);
  // In the menu, its own music is the sample.
  if (!channel || (channel == AudioChannel::kSoundtrack && common.is_inmenunow)) return;
  // However often a drag reports, insert fails while the name is in the set, and one sample plays.
  if (!is_slider_startplay_.insert(slider).second) return;
  engine.audio.Play(*channel, SampleOf(slider), {.on_end = [this, slider] { ScrollStopSound(slider); }});
}

void OptionsSliders::ScrollStopSound(const std::string& slider) {
  // Both the drop and the end of the sample come here, and only the first finds the name to erase.
  // After a sample has run out, further dragging starts it again.
  if (is_slider_startplay_.erase(slider) > 0) engine.audio.Stop(SampleOf(slider));
}

}  // namespace sb
