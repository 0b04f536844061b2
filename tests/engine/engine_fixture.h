#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_platform.h"

namespace sb {

// An engine with an empty scene, and a journal in which callbacks note that they ran.
class EngineFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  Scene& scene() { return engine.GetScene(); }
  Input& input() { return engine.GetInput(); }
  Obj Add(const std::string& name, ObjectKind kind = ObjectKind::kNode,
          const std::string& parent = kLevelRoot) {
    return scene().Create(name, kind, parent);
  }
  // A square of 100 that takes input.
  Obj AddTaker(const std::string& name, Vec2 position, const std::string& parent = kLevelRoot) {
    return Add(name, ObjectKind::kNode, parent).SetPos(position).SetInputRect(Rect::Around({}, {100, 100}));
  }
  Callback Note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Update(kFrame);
  }

  HeadlessPlatform platform;
  Engine engine{platform.Services(), Config(), 1};
  std::vector<std::string> journal;
};

}  // namespace sb
