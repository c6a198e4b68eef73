#version 110
// Finishes a composed minister portrait. The compositor's left half holds the layers blended
// over transparent black, which is the right colour already multiplied by the coverage; its
// right half, uvoffset further along u, holds the same layers added up, whose alpha is the sum
// of the squared layer alphas. The portrait is the colour divided by the coverage, with that
// coverage as its alpha.
uniform sampler2D g_sampleOne;
uniform float uvoffset;
varying vec2 v_uv0;

void main()
{
    vec4 blended = texture2D(g_sampleOne, v_uv0);
    vec4 summed = texture2D(g_sampleOne, v_uv0 + vec2(uvoffset, 0.0));
    float coverage = sqrt(clamp(summed.a, 0.0, 1.0));
    if (coverage < 0.004)
    {
        gl_FragColor = vec4(0.0);
    }
    else
    {
        gl_FragColor = vec4(clamp(blended.rgb / coverage, 0.0, 1.0), coverage);
    }
}
