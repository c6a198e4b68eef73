#version 110
// Passes the fixed-function position, colour and first texture coordinates through.
varying vec2 v_uv0;
varying vec4 v_colour;

void main()
{
    gl_Position = ftransform();
    v_uv0 = gl_MultiTexCoord0.xy;
    v_colour = gl_Color;
}
