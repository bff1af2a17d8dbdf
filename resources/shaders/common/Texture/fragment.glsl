// The texture tinted by the vertex colour (premultiplied colours).
uniform sampler2D texture0;
varying vec4 vColour;
varying vec2 vTexCoord;

void main()
{
    gl_FragColor = texture2D(texture0, vTexCoord) * vColour;
}
