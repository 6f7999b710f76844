// A solid mesh, once for each instance.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in mat4x3 aToEyeRelative;
layout(location = 7) in vec3 aTint;
layout(location = 8) in vec2 aGlossAndLit;

uniform mat4 uToClip;

out vec4 vNormalAndGloss;
out vec4 vColor;

void main() {
    mat3 axes = mat3(aToEyeRelative);
    // Dividing by the squared scale keeps the normals upright on a stretched mesh.
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / max(squaredScale, 1e-12)));
    vNormalAndGloss = vec4(normal * aGlossAndLit.y, aGlossAndLit.x);
    vColor = vec4(aColor * aTint, 1.0);
    gl_Position = uToClip * vec4(aToEyeRelative * vec4(aPosition, 1.0), 1.0);
}
