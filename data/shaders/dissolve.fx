// Shader effect dissolve: its programs are dissolve_vs.glsl (written by the build from passthrough_vs.glsl) and dissolve_fs.glsl beside this file.
