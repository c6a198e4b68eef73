#version 110
// A locked achievement: its icon as a faded grey silhouette.
uniform sampler2D g_sampleOne;
varying vec2 v_uv0;
varying vec4 v_colour;

void main()
{
    vec4 texel = texture2D(g_sampleOne, v_uv0) * v_colour;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey * 0.45 + 0.35), texel.a * 0.55);
}
