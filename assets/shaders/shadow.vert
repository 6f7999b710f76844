// A soft flat shape, once for each instance.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4x3 aToEyeRelative;
layout(location = 7) in vec4 aTint;

uniform mat4 uToClip;

flat out vec4 vColor;
out float vDensity;

void main() {
    vColor = vec4(aColor.rgb * aTint.rgb, 1.0) * aTint.a;
    vDensity = aColor.a;
    gl_Position = uToClip * vec4(aToEyeRelative * vec4(aPosition, 1.0), 1.0);
}
