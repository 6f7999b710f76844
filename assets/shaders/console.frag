in vec2 vUv;
in vec4 vColor;

uniform sampler2D uFont;

out vec4 oColor;

void main() {
    oColor = vColor * texture(uFont, vUv);
}
