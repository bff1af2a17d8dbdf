// One half of a separable Gaussian blur with the given sigma (texels); glowMultiplier scales the
// blurred light.
uniform sampler2D sourceTexture;
uniform float width;
uniform float sigma;
uniform float glowMultiplier;
varying vec4 vColour;
varying vec2 vTexCoord;

void main()
{
    vec2 texel = vec2(1.0 / max(width, 1.0), 0.0);
    float s = max(sigma, 0.5);
    int radius = int(min(ceil(3.0 * s), 48.0));
    vec4 sum = vec4(0.0);
    float total = 0.0;
    // Bounded by the radius: Mesa's llvmpipe reads the texture in every iteration of a loop,
    // the skipped ones too.
    for (int i = -radius; i <= radius; ++i) {
        float weight = exp(-float(i * i) / (2.0 * s * s));
        sum += texture2D(sourceTexture, vTexCoord + texel * float(i)) * weight;
        total += weight;
    }
    gl_FragColor = clamp(sum / total * glowMultiplier, 0.0, 1.0) * vColour;
}
