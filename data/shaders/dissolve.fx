// Shader effect dissolve: its programs are dissolve_vs.glsl and dissolve_fs.glsl beside this file.
