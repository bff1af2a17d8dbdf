// Fixed-function inputs: position through the current matrices, colour and texture coordinate.
varying vec4 vColour;
varying vec2 vTexCoord;

void main()
{
    vColour = gl_Color;
    vTexCoord = gl_MultiTexCoord0.xy;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
