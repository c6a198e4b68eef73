#version 110
// A sound bite card that is not chosen: mostly desaturated and lightened, a little see-through.
uniform sampler2D g_sampleOne;
varying vec2 v_uv0;
varying vec4 v_colour;

void main()
{
    vec4 texel = texture2D(g_sampleOne, v_uv0) * v_colour;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 muted = mix(texel.rgb, vec3(grey), 0.8) * 0.85 + 0.12;
    gl_FragColor = vec4(muted, texel.a * 0.8);
}
