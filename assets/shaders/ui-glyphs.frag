// The texture holds each texel's distance from the glyph's outline; `edge` says where to cut it, and how softly.
uniform sampler2D field;

in vec2 uv;
flat in vec2 edge;
flat in vec4 color;

out vec4 result;

void main() {
    result = color * clamp(texture(field, uv).r * edge.x + edge.y, 0.0, 1.0);
}
