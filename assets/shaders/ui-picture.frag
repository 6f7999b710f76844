uniform sampler2D picture;

in vec2 uv;
flat in vec4 color;

out vec4 result;

void main() {
    vec4 texel = texture(picture, uv);
    result = vec4(texel.rgb * texel.a, texel.a) * color;
}
