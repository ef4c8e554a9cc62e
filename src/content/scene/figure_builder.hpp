#pragma once

#include <memory>
#include <string>

#include "content/scene/figure_description.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"

namespace content {

// Builds a figure into the scene being built: its root at the figure's pose (under parent when
// given), the parts below it, and an animator on the root playing the figure's states.
engine::GameObject& BuildFigure(engine::Engine& engine, const FigureDescription& figure,
                                engine::Transform* parent = nullptr);

// A material of a solid's look (colour, emission, metallic, gloss).
std::shared_ptr<engine::Material> MakeSolidMaterial(const StageLook& look, const std::string& name);

}  // namespace content
