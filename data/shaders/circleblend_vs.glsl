#version 110
// Passes the position, the colour and both sets of texture coordinates through: the first
// addresses the captured screen, the second the circle mask over the hole.
varying vec2 v_uv0;
varying vec2 v_uv1;
varying vec4 v_colour;

void main()
{
    gl_Position = ftransform();
    v_uv0 = gl_MultiTexCoord0.xy;
    v_uv1 = gl_MultiTexCoord1.xy;
    v_colour = gl_Color;
}
