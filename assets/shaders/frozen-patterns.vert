uniform mat4 uToClip;
uniform int uSides;

out vec2 vUv;

// The corners of a polygon whose sides touch the unit circle.
void main() {
    float halfSide = radians(180.0) / float(uSides);
    float angle = float(2 * gl_VertexID + 1) * halfSide;
    vec2 corner = vec2(cos(angle), sin(angle)) / cos(halfSide);
    vUv = corner * 0.5 + 0.5;
    gl_Position = uToClip * vec4(corner, 0.0, 1.0);
}
