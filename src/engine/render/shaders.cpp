#include "engine/render/shaders.h"

namespace PL {
namespace {

const char* ShadingSource(Shading shading) {
    switch (shading) {
    case Shading::Plain:
        break;
    case Shading::Grey:
        return R"(
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), effect.x);)";
    case Shading::Shine:
        return R"(
    result.rgb = mix(result.rgb, vec3(result.a), effect.y * (1.0 - smoothstep(0.3, 1.0, abs(effect.x))));)";
    case Shading::Dissolve:
        // Crossed waves make soft blotches that stay put on the picture, with a bright rim as they melt.
        return R"(
    vec2 p = uv * imageSize * 0.11;
    float noise = 0.5 + 0.25 * (sin(p.x + 1.6 * sin(p.y * 0.7)) + sin(p.y * 1.2 + 1.4 * sin(p.x * 0.6)));
    float left = noise + 0.25 - effect.x * 1.25;
    result.rgb = mix(vec3(result.a), result.rgb, smoothstep(0.08, 0.25, left));
    result *= smoothstep(0.0, 0.08, left);)";
    case Shading::DistanceField:
        return R"(
    float reach = 0.6 * length(vec2(dFdx(texel.a), dFdy(texel.a))) + effect.y + 0.0001;
    result = color * smoothstep(effect.x - reach, effect.x + reach, texel.a);)";
    }
    return "";
}

}  // namespace

std::string VertexShaderSource() {
    return R"(#version 300 es
uniform vec4 toClip;
uniform vec2 uvScale;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexEffect;
layout(location = 3) in vec4 vertexColor;
out vec2 uv;
out vec2 effect;
out vec4 color;
void main() {
    uv = vertexUv * uvScale;
    effect = vertexEffect;
    color = vertexColor;
    gl_Position = vec4(vertexPosition * toClip.xy + toClip.zw, 0.0, 1.0);
})";
}

std::string FragmentShaderSource(Shading shading, bool textured) {
    std::string source = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform vec2 imageSize;
uniform float zero;
in vec2 uv;
in vec2 effect;
in vec4 color;
out vec4 result;
void main() {
    vec4 texel = )";
    // The bias picks the reduced copy that is just larger than the picture on screen, never a smaller
    // one: that is sharper than blending two of them, and takes half the samples.
    source += textured ? "texture(image, uv, -0.45);" : "vec4(1.0);";
    // Every program reads the whole of what the vertices give it, if only times a uniform that stays 0: a software
    // driver compiles its triangle set-up anew at each start for each set of inputs that its programs read.
    return source + "\n    result = texel * color;" + ShadingSource(shading) +
           "\n    result.a += zero * (uv.x + uv.y + effect.x + effect.y);\n}";
}

}  // namespace PL
