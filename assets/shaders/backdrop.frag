in vec3 vClip;

uniform vec4 uColor;
uniform vec4 uFadeColor;
uniform float uRadial;

out vec4 oColor;

void main() {
    vec2 screen = vClip.xy / vClip.z;
    float towardsCorners = smoothstep(0.2, 2.2, dot(screen, screen));
    float fade = mix(0.5 - 0.5 * screen.y, towardsCorners, uRadial);
    oColor = vec4(mix(uColor.rgb, uFadeColor.rgb, fade), 1.0);
}
