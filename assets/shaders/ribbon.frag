in vec2 vEdge;
flat in vec4 vColor;

out vec4 oColor;

void main() {
    oColor = vColor * clamp(vEdge.y - abs(vEdge.x), 0.0, 1.0);
}
