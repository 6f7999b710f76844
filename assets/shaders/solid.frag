// The studio light. A face that looks straight up shows its own colour; a zero normal marks an unlit surface.
in vec4 vNormalAndGloss;
in vec4 vColor;

uniform vec3 uToLight;
uniform vec3 uToEye;
uniform vec3 uHalfway;

out vec4 oColor;

const vec3 Sky = vec3(0.70, 0.71, 0.75);
const vec3 Bounce = vec3(0.55, 0.50, 0.59);
const vec3 Key = vec3(0.34, 0.33, 0.28);
const float KeyWrap = 0.25;
const float Highlight = 0.6;
const float Rim = 0.14;

void main() {
    float squaredLength = dot(vNormalAndGloss.xyz, vNormalAndGloss.xyz);
    vec3 normal = vNormalAndGloss.xyz * inversesqrt(max(squaredLength, 1e-6));

    float key = max(dot(normal, uToLight) + KeyWrap, 0.0) / (1.0 + KeyWrap);
    vec3 light = mix(Bounce, Sky, normal.y * 0.5 + 0.5) + Key * key;

    // Falls off about like the 40th power, and reaches zero before it would wash out the level faces.
    float spot = clamp((dot(normal, uHalfway) - 0.9) * 10.0, 0.0, 1.0);
    spot *= spot;
    float grazing = 1.0 - abs(dot(normal, uToEye));
    float shine = Highlight * vNormalAndGloss.w * spot * spot + Rim * grazing * grazing * grazing;

    vec3 lit = mix(vColor.rgb * light, vec3(1.0), shine);
    oColor = vec4(squaredLength > 1e-6 ? lit : vColor.rgb, 1.0) * clamp(vColor.a, 0.0, 1.0);
}
