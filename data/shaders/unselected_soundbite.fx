// Shader effect unselected_soundbite: its programs are unselected_soundbite_vs.glsl (written by the build from passthrough_vs.glsl) and unselected_soundbite_fs.glsl beside this file.
