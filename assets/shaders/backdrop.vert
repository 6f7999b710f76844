// A ground or backdrop. It has no depth, so the near and far planes do not cut it.
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4x3 aToEyeRelative;

uniform mat4 uToClip;

out vec3 vClip;

void main() {
    vClip = (uToClip * vec4(aToEyeRelative * vec4(aPosition, 1.0), 1.0)).xyw;
    gl_Position = vec4(vClip.xy, 0.0, vClip.z);
}
