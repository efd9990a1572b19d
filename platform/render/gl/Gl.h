#pragma once

// The one place the project includes OpenGL. On Linux libGL exports the 3.3 core entry points
// directly, so no loader is needed; everything used stays within what OpenGL ES 3.0 also offers.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/gl.h>
#include <GL/glext.h>
