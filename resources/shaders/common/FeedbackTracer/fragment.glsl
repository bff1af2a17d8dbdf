// A feedback curve evaluated per pixel from the band's points: a line of the given thickness with
// a soft glow, optionally whitened towards the newest (right) end, faded with the curve, filled
// below it, pulsing with the time.
uniform float segments[128];
uniform int nb_segments;
uniform float width;
uniform float total_width;
uniform float offset_x;
uniform float height;
uniform int iter;
uniform float time;
uniform float thickness;
uniform float glow_size;
uniform int white_right;
uniform int curve_gradient_opacity;
uniform int fill_with_alpha;
uniform int fill_gradient_opacity;
uniform int pulse;
uniform int bipolar;
uniform float color[4];  // red, green, blue, alpha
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
    float curve = CurveAt(x);
    float distance = abs(y - curve);
    float share = total_width > 0.0 ? x / total_width : 1.0;
    float line = 1.0 - smoothstep(thickness * 0.5, thickness * 0.5 + 1.0, distance);
    float glow = glow_size > 0.0 ? exp(-distance * distance / (glow_size * glow_size)) * 0.6 : 0.0;
    float strength = clamp(line + glow, 0.0, 1.0);
    if (curve_gradient_opacity != 0)
        strength *= share;
    if (pulse != 0)
        strength *= 0.75 + 0.25 * sin(time * 6.2831855);
    float base = bipolar != 0 ? height * 0.5 : 0.0;
    bool under = (y <= curve && y >= base) || (y >= curve && y <= base);
    float fill = 0.0;
    if (fill_with_alpha != 0 && under)
        fill = fill_gradient_opacity != 0 ? 0.35 * share : 0.35;
    vec3 base_rgb = vec3(color[0], color[1], color[2]);
    vec3 rgb = white_right != 0 ? mix(base_rgb, vec3(1.0), line * share * 0.5) : base_rgb;
    gl_FragColor = vec4(rgb, color[3] * max(strength, fill));
}
