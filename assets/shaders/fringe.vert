// The strips that smooth the edges of solid meshes. They are lit by solid.frag, like the surface they continue.
layout(location = 0) in vec3 aEyeRelative;
layout(location = 1) in vec4 aNormalAndGloss;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClip;

out vec4 vNormalAndGloss;
out vec4 vColor;

void main() {
    vNormalAndGloss = aNormalAndGloss;
    vColor = aColor;
    gl_Position = uToClip * vec4(aEyeRelative, 1.0);
}
