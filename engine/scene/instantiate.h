#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace sb {

struct SceneData;

// Making nodes: from baked data, from other nodes, and from named resources.
std::vector<SceneBinding> Instantiate(World& world, const SceneData& scene);
Node& CloneTree(World& world, const Node& source,
                const std::function<std::string(const std::string&)>& rename);
void SetResource(World& world, Node& node, const std::string& res);

// Reports a text node that would show an id because the string table lacks it.
void ReportMissingText(const World& world, const Node& node);

}  // namespace sb
