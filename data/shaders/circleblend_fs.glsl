#version 110
// The circular transition: the captured screen (unit 0) shows where the mask (unit 1) is
// opaque, outside its circle; inside the circle the new frame below shows through.
uniform sampler2D g_sampleOne;
uniform sampler2D g_sampleTwo;
varying vec2 v_uv0;
varying vec2 v_uv1;

void main()
{
    vec4 old = texture2D(g_sampleOne, v_uv0);
    float mask = texture2D(g_sampleTwo, v_uv1).a;
    gl_FragColor = vec4(old.rgb, mask);
}
