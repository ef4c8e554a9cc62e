#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/scene/figure_description.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"

namespace content {

// Builds a figure into the scene being built: its root at the figure's pose (under parent when
// given), the parts below it, and an animator on the root playing the figure's states.
engine::GameObject& BuildFigure(engine::Engine& engine, const FigureDescription& figure,
                                engine::Transform* parent = nullptr);

// Builds parts below root. Parts with a block colour share universal (one white material) and
// get their colour through a property override (one is made when universal is none); spinning parts
// get a rotator.
void BuildParts(engine::Engine& engine, const std::vector<FigurePart>& parts,
                engine::Transform& root, const std::string& prefix,
                std::shared_ptr<engine::Material> universal = nullptr);

// A material of a solid's look (colour, emission, metallic, gloss).
std::shared_ptr<engine::Material> MakeSolidMaterial(const StageLook& look, const std::string& name);

}  // namespace content
