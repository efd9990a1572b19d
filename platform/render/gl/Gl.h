#pragma once

// The one place the project includes OpenGL. Everything used stays within what OpenGL ES 3.0 also
// offers, so the same calls run on WebGL 2 in the browser.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
// On Linux libGL exports the 3.3 core entry points directly, so no loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif
