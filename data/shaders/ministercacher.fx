// Shader effect ministercacher: its programs are ministercacher_vs.glsl and ministercacher_fs.glsl beside this file.
