// Shader effect circleblend: its programs are circleblend_vs.glsl and circleblend_fs.glsl beside this file.
