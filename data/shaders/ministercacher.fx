// Shader effect ministercacher: its programs are ministercacher_vs.glsl (written by the build from passthrough_vs.glsl) and ministercacher_fs.glsl beside this file.
