in vec2 vPlace;

uniform sampler2D uDrawing;
uniform vec4 uBlankColor;

out vec4 oColor;

void main() {
    vec4 paint = texture(uDrawing, vPlace);
    oColor = paint + uBlankColor * (1.0 - paint.a);
}
