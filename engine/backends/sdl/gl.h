#pragma once
// OpenGL 3.3 core. The system's libGL exports every core entry point, so they are
// called directly rather than through a loader.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
