/*
 * Waking calls for the current pointer router and drops the result.
 */
#include "uikit/touch_input.hpp"

#include "uikit/pointer_router.hpp"

namespace uikit {

void TouchInput::Awake() {
  PointerRouter::Current();
}

}  // namespace uikit
