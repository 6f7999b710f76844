// The part uArea of a unit square in the x-z plane, as a strip of four vertices.
uniform mat4 uToClip;
uniform vec4 uArea;

out vec2 vPlace;

void main() {
    vPlace = mix(uArea.xy, uArea.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = uToClip * vec4(vPlace.x - 0.5, 0.0, vPlace.y - 0.5, 1.0);
}
