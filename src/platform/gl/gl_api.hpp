#pragma once

// The one place that says where the OpenGL entry points come from: WebGL 2 (OpenGL ES 3.0) in
// the browser, libepoxy's loader on the desktop. Everything above uses only what ES 3.0 has.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace gl {

// Whether the context is desktop OpenGL rather than OpenGL ES / WebGL.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace gl
