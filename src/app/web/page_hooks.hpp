#pragma once

#include <string>

namespace app::web_page {

// The page around the game (src/platform/web/page/): what the address asks for, and what the
// game tells the page.

// The address's query, "?autoplay&seed=7" or empty.
std::string Query();
// The first frame is on the canvas: the page hides its loading screen.
void FirstFrameDrawn();
// A new build of the page is installed and waits to be taken.
bool UpdateReady();
// Takes the waiting build: the page reloads into it (progress must be stored first).
void TakeUpdate();
// The "turn your phone" screen's two lines, in the game's language (as plain text).
void SetTurnScreenText(const std::string& title, const std::string& note);
// The page's language (its html element's lang), a code such as "de".
void SetPageLanguage(const std::string& code);
// The game cannot start or go on: the page shows why, in place of the game.
void ShowError(const std::string& message);

}  // namespace app::web_page
