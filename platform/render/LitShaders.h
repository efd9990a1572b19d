#pragma once

// The sources of the 3D passes. They keep to what GLSL ES 3.00 also accepts: explicit input locations,
// one fragment output, precision statements, no border colours or texture arrays.

namespace platform::LitShaders {

inline constexpr const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vShadow;

void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv;
    vColour = aColour;
    // Looking the shadow up a little off the surface keeps lit faces free of speckles.
    vec4 shadow = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadow = shadow.xyz / shadow.w * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// One source for every kind of lit material; the renderer compiles a variant for each kind it meets, with
// PICTURE, SHADOWS or UNLIT defined after the version line. A software rasteriser runs both sides of a
// branch under a mask, so a material pays only for the lookups its own variant makes.
inline constexpr const char* LitFragment = R"(#version 330 core
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vShadow;

uniform vec4 uColour;
uniform sampler2D uPicture;
uniform vec4 uPictureTint;

uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowSoftness;
uniform vec3 uCameraPosition;
uniform float uWrap;
uniform float uRim;

out vec4 fragColour;

#ifdef SHADOWS
float Lit()
{
    if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0)
        return 1.0;
    // Four filtered comparisons: each blends four texels, together a soft edge a few texels wide.
    float sum = 0.0;
    float step = uShadowTexel * uShadowSoftness * 0.75;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2)
            sum += texture(uShadowMap, vec3(vShadow.xy + vec2(float(x), float(y)) * step, vShadow.z - 0.0005));
    return sum / 4.0;
}
#endif

void main()
{
    vec4 base = uColour * vColour;
#ifdef PICTURE
    // The picture lies on the colour like a decal, by its own alpha.
    vec4 picture = texture(uPicture, vUv) * uPictureTint;
    base.rgb = mix(base.rgb, picture.rgb, picture.a);
#endif
#ifdef UNLIT
    fragColour = base;
#else
    vec3 normal = normalize(vNormal);
    // Wrapped light reaches past the terminator, so the dark side stays soft instead of flat black.
    float diffuse = clamp((dot(normal, uToLight) + uWrap) / (1.0 + uWrap), 0.0, 1.0);
#ifdef SHADOWS
    float lit = mix(1.0 - uShadowStrength, 1.0, Lit());
#else
    float lit = 1.0;
#endif
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float rim = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 1.0), 3.0) * uRim;
    vec3 light = uAmbient + uLightColour * diffuse * lit;
    fragColour = vec4(min(base.rgb * light + rim * (uAmbient + uLightColour) * 0.5, vec3(1.0)), base.a);
#endif
}
)";

inline constexpr const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main()
{
    gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* DepthFragment = R"(#version 330 core
precision mediump float;
out vec4 fragColour;
void main()
{
    fragColour = vec4(1.0);
}
)";

} // namespace platform::LitShaders
