#pragma once
// Engine-internal: the OpenGL 3.3 core entry points. Mesa's libGL exports them, and its dispatch also
// serves the EGL context of SDL's offscreen driver, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
