#pragma once

namespace engine {
class GameObject;
}
class AdButtonController;

namespace content {

// The results window's offer of a rewarded video: a tag on the corner of host (the next-level
// button) in two looks, "video" while a rewarded video can be offered and "no video" while it
// cannot, switched by an AdButtonController. The tag catches no press: a press on it is a press
// on host.
AdButtonController& BuildAdButton(engine::GameObject& host);

}  // namespace content
