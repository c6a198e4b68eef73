#version 110
// The dissolve transition: the captured screen breaks up in small blocks as progress goes from
// 0 (all of it) to 1 (none of it).
uniform sampler2D g_sampleOne;
uniform float progress;
varying vec2 v_uv0;

float BlockNoise(vec2 pixel)
{
    vec2 block = floor(pixel / 4.0);
    return fract(sin(dot(block, vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    vec4 old = texture2D(g_sampleOne, v_uv0);
    float threshold = BlockNoise(gl_FragCoord.xy) * 0.8 + 0.2;
    float alpha = clamp((threshold - progress) * 6.0, 0.0, 1.0);
    gl_FragColor = vec4(old.rgb, alpha);
}
