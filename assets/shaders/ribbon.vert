layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aEdge; // Pixels from the middle line, and how many of them the ink reaches.
layout(location = 2) in vec4 aColor;

out vec2 vEdge;
flat out vec4 vColor;

void main() {
    vEdge = aEdge;
    vColor = aColor;
    gl_Position = vec4(aPosition, 1.0);
}
