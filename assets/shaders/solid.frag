// The studio light. Seen from above, a level face shows its own colour; a zero normal marks an unlit surface.
in vec4 vNormalAndGloss;
in vec4 vColor;

uniform vec3 uToLight;
uniform vec3 uToSky; // Tilted towards the viewer, so that upright faces are not left dim.
uniform vec3 uToEye;
uniform vec3 uHalfway;

out vec4 oColor;

const vec3 Shade = vec3(0.70, 0.68, 0.78);
const float ShadeDepth = 0.45; // How much richer a colour grows in the shade, where grey would make it muddy.
const float Sky = 0.42;
const float Key = 0.65;
const float Highlight = 0.85;
const float Rim = 0.14;

void main() {
    float squaredLength = dot(vNormalAndGloss.xyz, vNormalAndGloss.xyz);
    vec3 normal = vNormalAndGloss.xyz * inversesqrt(max(squaredLength, 1e-6));

    vec3 hue = vColor.rgb / max(max(vColor.r, vColor.g), max(vColor.b, 0.01));
    vec3 shade = Shade * mix(vec3(1.0), hue, ShadeDepth);
    vec3 light = mix(shade, vec3(1.0), Sky * dot(normal, uToSky) + Key * max(dot(normal, uToLight), -0.1));

    // Falls off about like the 40th power, and reaches zero before it would wash out the level faces.
    float spot = clamp((dot(normal, uHalfway) - 0.9) * 10.0, 0.0, 1.0);
    spot *= spot;
    float grazing = 1.0 - abs(dot(normal, uToEye));
    float shine = Highlight * vNormalAndGloss.w * spot * spot + Rim * grazing * grazing * grazing;

    vec3 lit = mix(vColor.rgb * light, vec3(1.0), shine);
    oColor = vec4(squaredLength > 1e-6 ? lit : vColor.rgb, 1.0) * clamp(vColor.a, 0.0, 1.0);
}
