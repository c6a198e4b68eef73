// Shader effect locked_achievement: its programs are locked_achievement_vs.glsl (written by the build from passthrough_vs.glsl) and locked_achievement_fs.glsl beside this file.
