#pragma once
// freeglut's fatal errors (no OpenGL context, no frame buffer configuration
// that fits, a lost display) end the game through abort_with_message, with
// a French line and freeglut's own words after it, instead of freeglut's
// English line alone and no ERROR.txt. Call before glutInit.
void route_glut_errors();
