#pragma once

/// What the brushes' fragment shaders have in common. Each adds a main() of its own.
inline constexpr const char* kBrushShaderPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int v_solid_brush;

bool isOffBrush()
{
    return texture2D(s_texture_brush, v_texCoord).a <= f_alpha_value_brush;
}

vec4 texelUnderBrush(sampler2D picture, vec2 size)
{
    return texture2D(picture, (v_texCoord_target + v_texCoord * v_texSize_brush) / size);
}

vec4 dabColor(vec4 color)
{
    vec4 tinted = color * v_fragmentColor;
    if (v_solid_brush == 0)
        tinted.a *= length(v_texCoord) / 2.0;
    return tinted;
}
)";
