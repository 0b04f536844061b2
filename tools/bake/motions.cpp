/*
 * Turns the statements of an animation script into keyframes for one part in one clip. Add looks
 * at a statement's first word and passes it either to AddKeys, which places written values
 * relative to the rest pose, or to AddMotion, which scales the weight curves of a stock motion.
 * Both append to the channel's list in keys_. A motion starts from the value written last on its
 * channel, so the order of statements matters as well as their frames. Tracks sorts copies of the
 * lists by frame, once everything has been added.
 */
#include "tools/bake/motions.h"

#include <fmt/core.h>

#include "engine/animation/clip.h"

namespace sb::bake {
namespace {

using enum ClipChannel;
using enum ClipEase;

// How a curve's weight w and amount turn the channel's present value v into a key.
enum class Effect {
  kAdd,     // v + amount * w
  kScale,   // v, times the amount at w = 1
  kToward,  // from v at w = 0 to the amount at w = 1
  kSet,     // amount * w
};
using enum Effect;

// A curve is a list of keys whose frames run from 0 to 1 and whose values are weights.
using Weights = std::vector<ClipKey>;

// An amount given here wins over the statement's: flyin starts at 1.3 times the scale however far
// it is told to fly.
struct Curve {
  ClipChannel channel;
  Effect effect;
  Weights weights;
  std::optional<float> amount;  // When it does not follow the motion's.
};

// The size of `amount` is also how many numbers a statement may give. When it is empty, each curve
// needs an amount of its own, because AddMotion would otherwise read the front or back of an empty
// vector.
struct Motion {
  std::vector<float> amount;  // The default: nothing, one number, or dx and dy.
  std::vector<Curve> curves;
};

std::map<std::string, Motion> MakeMotions() {
  const Weights go = {{0, 0}, {1, 1}};
  const Weights leave = {{0, 0}, {1, 1, kIn}};
  // Runs from 1 down to 0, so the amount is where the motion begins and the channel's present
  // value is where it ends.
  const Weights arrive = {{0, 1}, {1, 0, kOut}};
  const Weights swell = {{0, 0}, {.5, 1}, {1, 0}};
  const Weights wave = {{0, 0}, {.25, 1, kOut}, {.75, -1}, {1, 0, kIn}};
  const Weights rattle = {{0, 0}, {.12, 1, kOut}, {.32, -.8}, {.52, .6}, {.72, -.35}, {.88, .15}, {1, 0}};
  // Passes the goal by 7 percent before settling: a swing of 90 reaches 96.3 degrees at .7 of its
  // span, then comes back to 90.
  const Weights overshoot = {{0, 0}, {.7, 1.07}, {1, 1}};
  const Weights uneven = {{0, 0},  {.08, .7}, {.15, .1}, {.3, .4},   {.36, 1}, {.45, .2},
                          {.6, 0}, {.7, .8},  {.78, .3}, {.88, .55}, {1, 0}};
  // With kAdd, kScale and kToward, a curve that ends at weight 0 returns the channel to where it
  // was, while one that ends at 1 leaves a lasting change for the next motion to start from.
  return {
      {"nudge", {{4}, {{kAngle, kAdd, rattle}}}},
      {"shake", {{5}, {{kX, kAdd, rattle}}}},
      {"sway", {{3}, {{kAngle, kAdd, wave}}}},
      {"bob", {{4}, {{kY, kAdd, wave}}}},
      {"drift", {{10}, {{kX, kAdd, wave}}}},
      {"hop", {{20}, {{kY, kAdd, {{0, 0}, {.5, -1, kOut}, {1, 0, kIn}}}}}},
      {"pulse", {{1.08}, {{kScaleX, kScale, swell}, {kScaleY, kScale, swell}}}},
      {"breathe", {{1.012}, {{kScaleY, kScale, swell}}}},
      {"twinkle", {{.3}, {{kAlpha, kToward, swell}}}},
      {"flicker", {{.7}, {{kAlpha, kToward, uneven}}}},
      {"flash", {{1}, {{kAlpha, kSet, {{0, 0}, {.25, 1, kOut}, {1, 0}}}}}},
      {"blink", {{}, {{kAlpha, kSet, {{0, 0}, {.95, 1, kStep}, {.99, 0, kStep}}, 1}}}},
      {"move", {{0, 0}, {{kX, kAdd, go}, {kY, kAdd, go}}}},
      {"swing", {{90}, {{kAngle, kAdd, overshoot}}}},
      {"turn", {{90}, {{kAngle, kAdd, go}}}},
      {"spin", {{360}, {{kAngle, kAdd, {{0, 0}, {1, 1, kLinear}}}}}},
      {"grow", {{1.5}, {{kScaleX, kScale, go}, {kScaleY, kScale, go}}}},
      {"flip", {{.1}, {{kScaleX, kScale, go}}}},
      {"flipy", {{.1}, {{kScaleY, kScale, go}}}},
      {"reveal", {{1}, {{kAlpha, kSet, go}}}},
      {"vanish", {{}, {{kAlpha, kToward, go, 0}}}},
      {"fade", {{0}, {{kAlpha, kToward, go}}}},
      {"show", {{}, {{kAlpha, kSet, {{0, 0}, {0, 1}}, 1}}}},
      {"hide", {{}, {{kAlpha, kToward, {{0, 0}, {0, 1}}, 0}}}},
      {"flyin",
       {{60, -120},
        {{kX, kAdd, arrive},
         {kY, kAdd, arrive},
         {kScaleX, kScale, arrive, 1.3},
         {kScaleY, kScale, arrive, 1.3},
         {kAlpha, kSet, {{0, 0}, {.4, 1}}, 1}}}},
      {"flyout", {{60, -120}, {{kX, kAdd, leave}, {kY, kAdd, leave}, {kAlpha, kToward, leave, 0}}}},
      {"fall",
       {{0, 100},
        {{kX, kAdd, {{0, 0}, {1, 1, kOut}}},
         {kY, kAdd, {{0, 0}, {.65, 1, kIn}, {.82, .9, kOut}, {1, 1, kIn}}}}}},
      {"pop",
       {{},
        {{kScaleX, kScale, {{0, 1}, {.7, -.15, kOut}, {1, 0}}, 0},
         {kScaleY, kScale, {{0, 1}, {.7, -.15, kOut}, {1, 0}}, 0},
         {kAlpha, kSet, {{0, 0}, {.3, 1}}, 1}}}},
  };
}

const std::map<std::string, Motion> kMotions = MakeMotions();

// The order within each list matters: ParseKeyValue returns its numbers in the same order, and
// AddKeys pairs the two by index.
const std::map<std::string, std::vector<ClipChannel>> kChannels = {{"x", {kX}},
                                                                   {"y", {kY}},
                                                                   {"pos", {kX, kY}},
                                                                   {"ang", {kAngle}},
                                                                   {"sx", {kScaleX}},
                                                                   {"sy", {kScaleY}},
                                                                   {"scale", {kScaleX, kScaleY}},
                                                                   {"alpha", {kAlpha}},
                                                                   {"color", {kRed, kGreen, kBlue}}};

const std::map<std::string, ClipEase> kEases = {
    {"lin", kLinear}, {"in", kIn}, {"out", kOut}, {"both", kBoth}, {"step", kStep}};

float Apply(Effect effect, ClipChannel channel, float value, float amount, float weight) {
  switch (effect) {
    case kAdd:
      // The factor for angles is negative, so 90 at full weight lowers the angle by half pi.
      return value + amount * weight * (channel == kAngle ? kRadiansPerSvgDegree : 1);
    case kScale:
      // Weights outside 0 to 1 extrapolate. The scale curves of pop have the amount 0, so their
      // weight of -.15 gives 1.15 times the scale.
      return value * std::lerp(1.0f, amount, weight);
    case kToward:
      return std::lerp(value, amount, weight);
    case kSet:
      break;
  }
  return amount * weight;
}

// One value for each of the channels that `name` stands for.
std::vector<float> ParseKeyValue(const std::string& name, const std::string& text, const SourcePlace& place) {
  if (name == "color") {
    const Color color = ParseColor(text, place);
    return {color.r, color.g, color.b};
  }
  const std::size_t count = kChannels.at(name).size();
  // Only pos insists on two numbers. A single number for scale is repeated by the resize below, so
  // 2 becomes {2, 2}.
  std::vector<float> values = ParseNumbers(text, name == "pos" ? 2 : 1, count, place);
  values.resize(count, values[0]);
  return values;
}

}  // namespace

FloatRange ParseFrames(const std::string& text, const SourcePlace& place) {
  const std::vector<std::string> ends = Split(text, "-");
  // Both ends are indexed below, which relies on Fail not returning.
  if (ends.size() != 2) place.Fail(fmt::format("expected frames such as 10-40, not \"{}\"", text));
  const FloatRange frames{ParseNumber(ends[0], place), ParseNumber(ends[1], place)};
  if (frames.high < frames.low) place.Fail(fmt::format("the frames {} run backwards", text));
  return frames;
}

void PartTracks::Add(const Statement& statement, std::size_t first, float offset, float length) {
  // Word fails when nothing stands at `first`, so AddKeys and AddMotion can index that word
  // directly.
  const std::string& name = statement.Word(first);
  if (kChannels.contains(name)) {
    AddKeys(statement, first, offset);
  } else if (kMotions.contains(name)) {
    AddMotion(statement, first, offset, length);
  } else {
    statement.place.Fail(fmt::format("\"{}\" is neither a channel nor a stock motion", name));
  }
}

void PartTracks::AddKeys(const Statement& statement, std::size_t first, float offset) {
  const std::string& name = statement.words[first];
  const std::vector<ClipChannel>& channels = kChannels.at(name);
  std::size_t index = first + 1;
  // The body runs before the test so that Word can complain when no key follows the channel's
  // name.
  do {
    const std::vector<std::string> key = Split(statement.Word(index), "=/");
    // Splitting 30=1/out gives 30, 1 and out. The third piece is optional, but it has to be a name
    // in kEases for the at() below to find it.
    if (key.size() != 2 && (key.size() != 3 || !kEases.contains(key[2]))) {
      statement.place.Fail(
          fmt::format("expected a key such as 30=1 or 30=1/out, not \"{}\"", statement.words[index]));
    }
    const float frame = offset + ParseNumber(key[0], statement.place);
    const std::vector<float> values = ParseKeyValue(name, key[1], statement.place);
    for (std::size_t i = 0; i < channels.size(); ++i) {
      const ClipChannel channel = channels[i];
      // Position and angle are offsets from the rest pose, scales are factors of it, and other
      // channels are absolute. With a rest x of 100, "x 30=5" puts 105 at frame 30. The
      // comparisons depend on the order of the enumerators in ClipChannel.
      const Effect effect = channel <= kAngle ? kAdd : channel <= kScaleY ? kScale : kSet;
      AddKey(channel, {frame, Apply(effect, channel, PoseChannel(rest_, channel), values[i], 1),
                       key.size() == 3 ? kEases.at(key[2]) : kBoth});
    }
  } while (++index < statement.words.size());
}

void PartTracks::AddMotion(const Statement& statement, std::size_t first, float offset, float length) {
  const std::string& name = statement.words[first];
  const Motion& motion = kMotions.at(name);
  std::vector<float> amount = motion.amount;
  FloatRange frames{0, length};
  int times = 1;
  for (const std::string& word : std::span(statement.words).subspan(first + 1)) {
    if (word.starts_with('x')) {
      times = static_cast<int>(ParseNumber(word.substr(1), statement.place));
    } else if (word.find('-', 1) != std::string::npos && word.find(',') == std::string::npos) {
      // The search for '-' starts at the second character, so -5 is still an amount, and a comma
      // marks a pair such as 10,-20.
      frames = ParseFrames(word, statement.place);
    } else if (name == "show" || name == "hide") {
      // These two act at a single moment, so a lone number is their frame and not an amount.
      frames.low = frames.high = ParseNumber(word, statement.place);
    } else {
      amount = ParseNumbers(word, amount.size(), amount.size(), statement.place);
    }
  }

  // The rounds share the frames evenly: 0-40 with x2 gives a span of 20. The max prevents a
  // division by zero for x0, which then adds no keys.
  const float span = (frames.high - frames.low) / static_cast<float>(std::max(times, 1));
  for (int round = 0; round < times; ++round) {
    for (const Curve& curve : motion.curves) {
      // Read anew in each round, before this curve adds its keys, so lasting changes build up:
      // grow with x2 takes a scale of 1 to 1.5 and then to 2.25.
      const float from = Latest(curve.channel);
      const float size = curve.amount ? *curve.amount : curve.channel == kY ? amount.back() : amount.front();
      for (const ClipKey& weight : curve.weights) {
        // Whatever came before holds still until the motion begins.
        const ClipEase ease = weight.frame == 0 ? kStep : weight.ease;
        // In the second of two rounds over 0-40, a weight at .25 lands on 20 * 1.25 = 25, counted
        // from `offset`.
        AddKey(curve.channel, {offset + frames.low + span * (static_cast<float>(round) + weight.frame),
                               Apply(curve.effect, curve.channel, from, size, weight.value), ease});
      }
    }
  }
}

// Gives the value of the key written last, which need not be the one with the highest frame.
float PartTracks::Latest(ClipChannel channel) {
  const auto found = keys_.find(channel);
  return found == keys_.end() ? PoseChannel(start_, channel) : found->second.back().value;
}

// A channel that already has keys is left alone, even if its first key comes after frame 0.
void PartTracks::Hold(ClipChannel channel) {
  if (!keys_.contains(channel)) AddKey(channel, {0, PoseChannel(start_, channel)});
}

std::vector<ClipTrack> PartTracks::Tracks() const {
  std::vector<ClipTrack> tracks;
  for (const auto& [channel, keys] : keys_) {
    tracks.push_back({channel, keys});
    // The sort must be stable: show writes weights 0 and 1 on the same frame, and 1 has to stay
    // last. Only the copy is sorted, because Latest depends on the written order.
    std::ranges::stable_sort(tracks.back().keys, {}, &ClipKey::frame);
  }
  return tracks;
}

}  // namespace sb::bake
