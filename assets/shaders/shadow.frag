flat in vec4 vColor;
in float vDensity;

out vec4 oColor;

void main() {
    oColor = vColor * smoothstep(0.0, 1.0, vDensity);
}
