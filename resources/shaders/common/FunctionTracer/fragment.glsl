// A curve line with a glow, an optional fill between the curve and its base line, and a playing
// position shown on the line and in the fill; evaluated per pixel from the chunk's points.
uniform float segments[128];
uniform int nb_segments;
uniform float width;
uniform float total_width;
uniform float offset_x;
uniform float height;
uniform int iter;

uniform float time;
uniform int looped;
uniform float thickness;
uniform float glow_size;
uniform int fill_under_curve;
uniform int alpha_fill;
uniform int bipolar;
uniform vec4 color;
uniform int curve_feedback;
uniform int fill_feedback;
uniform float feedback_width;
uniform float feedback_x0;
uniform float feedback_x1;
uniform vec4 feedback_color;
uniform int feedback_type;
uniform int stereo;
uniform float margin_bottom;

varying vec2 vTexCoord;

// The curve's y at x, interpolated between the chunk's points.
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

// How strongly the playing position shows at x: 0 away from it, 1 on it.
float FeedbackAt(float x)
{
    float d = abs(x - feedback_x0);
    if (stereo == 1)
        d = min(d, abs(x - feedback_x1));
    if (feedback_type == 1)
        return d <= feedback_width * 0.5 ? 1.0 : 0.0;
    if (feedback_type == 2)
        return d <= 1.0 ? 1.0 : 0.0;
    // A smooth scanner trails behind the position.
    float behind = (looped == 1 && x > feedback_x0) ? feedback_x0 + total_width - x : feedback_x0 - x;
    return behind >= 0.0 ? 1.0 - smoothstep(0.0, feedback_width, behind) : 1.0 - smoothstep(0.0, 1.0, -behind);
}

void main()
{
    float x = offset_x + vTexCoord.x * width;
    float y = vTexCoord.y * height;
    float curve = CurveAt(x);
    float distance = abs(y - curve);
    float halfLine = max(thickness * 0.5, 0.5);
    float line = 1.0 - smoothstep(halfLine - 0.5, halfLine + 0.5, distance);
    float glow = glow_size > 0.0 ? 0.35 * (1.0 - smoothstep(halfLine, halfLine + glow_size, distance)) : 0.0;

    float base = bipolar == 1 ? height * 0.5 : margin_bottom;
    float inside = (y - base) * (curve - y) >= 0.0 ? 1.0 : 0.0;
    float depth = abs(curve - base) > 0.0 ? abs(y - base) / abs(curve - base) : 0.0;
    float fill = fill_under_curve == 1 ? inside * (alpha_fill == 1 ? 0.4 * depth : 0.4) : 0.0;

    float feedback = FeedbackAt(x);
    vec4 lineColour = mix(color, feedback_color, curve_feedback == 1 ? feedback : 0.0);
    vec4 fillColour = mix(color, feedback_color, fill_feedback == 1 ? feedback : 0.0);
    float lineAlpha = max(line, glow) * lineColour.a;
    float fillAlpha = fill * fillColour.a * (1.0 - lineAlpha);
    float alpha = lineAlpha + fillAlpha;
    vec3 rgb = alpha > 0.0 ? (lineColour.rgb * lineAlpha + fillColour.rgb * fillAlpha) / alpha : vec3(0.0);
    gl_FragColor = vec4(rgb, alpha);
}
