// A curve line with a soft trail around it, evaluated per pixel from the band's points.
uniform float segments[128];
uniform int nb_segments;
uniform float width;
uniform float total_width;
uniform float offset_x;
uniform float height;
uniform int iter;
varying vec4 vColour;
varying vec2 vTexCoord;

// The curve's y at x, interpolated between the band's points.
float CurveAt(float x)
{
    float y = segments[1];
    for (int i = 1; i < 64; ++i) {
        if (i >= nb_segments)
            break;
        float x0 = segments[2 * i - 2];
        float x1 = segments[2 * i];
        if (x >= x0 && x <= x1) {
            float t = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0;
            y = mix(segments[2 * i - 1], segments[2 * i + 1], t);
        }
    }
    return y;
}

void main()
{
    float x = offset_x + vTexCoord.x * width;
    float y = vTexCoord.y * height;
    float distance = abs(y - CurveAt(x));
    float glow = exp(-distance * distance / 18.0);
    float line = 1.0 - smoothstep(0.5, 1.5, distance);
    gl_FragColor = vColour * clamp(glow + line, 0.0, 1.0);
}
