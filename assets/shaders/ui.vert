uniform vec2 screenSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec2 edgeIn;
layout(location = 3) in vec4 colorIn;

out vec2 uv;
flat out vec2 edge;
flat out vec4 color; // Premultiplied.

void main() {
    uv = uvIn;
    edge = edgeIn;
    color = vec4(colorIn.rgb * colorIn.a, colorIn.a);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, -1.0, 1.0); // As near as can be.
}
