#pragma once

#include <glm/vec4.hpp>

// The interface's colours, for every screen the content builds.
namespace content::palette {

// Panels behind texts: the level bar, the money, the results box (over the scene, so the scene
// shows through a little), and the settings window (over the interface: nearly opaque).
inline const glm::vec4 kPanel(0.11f, 0.10f, 0.13f, 0.86f);
inline const glm::vec4 kPanelOverInterface(0.11f, 0.10f, 0.13f, 0.94f);
inline const glm::vec4 kRow(0.18f, 0.17f, 0.21f, 1.0f);
inline const glm::vec4 kTrack(0.25f, 0.23f, 0.27f, 1.0f);
inline const glm::vec4 kAccent(1.0f, 0.62f, 0.16f, 1.0f);
// A control that goes on, or a switch that is on.
inline const glm::vec4 kGo(0.20f, 0.68f, 0.34f, 1.0f);
inline const glm::vec4 kQuiet(0.36f, 0.36f, 0.42f, 1.0f);
inline const glm::vec4 kText(1.0f, 0.97f, 0.92f, 1.0f);
inline const glm::vec4 kGold(1.0f, 0.84f, 0.30f, 1.0f);
inline const glm::vec4 kLink(0.55f, 0.78f, 1.0f, 1.0f);
// The veils that darken what lies under a window: the scene, or the interface too.
inline const glm::vec4 kShade(0.0f, 0.0f, 0.0f, 0.55f);
inline const glm::vec4 kShadeOverInterface(0.0f, 0.0f, 0.0f, 0.6f);

}  // namespace content::palette
