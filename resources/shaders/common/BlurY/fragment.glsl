// A box blur along one axis over blurSize texels; bloom brightens the result.
uniform sampler2D texture0;
uniform float height;
uniform float blurSize;
uniform float bloom;
varying vec4 vColour;
varying vec2 vTexCoord;

void main()
{
    vec2 texel = vec2(0.0, 1.0 / max(height, 1.0));
    int radius = int(clamp(blurSize, 1.0, 32.0));
    vec4 sum = vec4(0.0);
    // Bounded by the radius: Mesa's llvmpipe reads the texture in every iteration of a loop,
    // the skipped ones too.
    for (int i = -radius; i <= radius; ++i) {
        sum += texture2D(texture0, vTexCoord + texel * float(i));
    }
    gl_FragColor = sum / float(2 * radius + 1) * bloom * vColour;
}
