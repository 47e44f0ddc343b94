// The least that any game of this kind costs: a window that draws one textured frame.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// The version directive has to be the very first line of the source, so the text starts right
// after the bracket. Corners run from 0 to 1 and serve as texture coordinates too; corner (1, 0)
// lands at (1, -1) in clip space.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// GLSL ES gives fragment shaders no default float precision, so it must be declared. The sampler
// is never set and so reads texture unit 0.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(image, uv);
})";

// The attributes apply to windows and contexts made after them, so they come first. A new context
// becomes current at once, which the GL calls that follow rely on.
SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    return window != nullptr && SDL_GL_CreateContext(window) != nullptr ? window : nullptr;
}

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &vertexShader : &fragmentShader, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void DrawTexture() {
    constexpr int side = 256;
    const std::vector<uint32_t> pixels(size_t{side} * side, 0xffe8622b);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter wants mipmaps. With level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    constexpr std::array<float, 8> corners = {0, 0, 1, 0, 0, 1, 1, 1};
    // No buffer is bound, so GL reads the corners from this array at the draw call, and the array
    // has to live until then.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main() {
    SDL_Window* window = OpenWindow();
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    UseProgram();
    DrawTexture();
    SDL_GL_SwapWindow(window);

    // Read after the swap has returned, so the printed moment includes it.
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("{\"shown_at\":%f,\"renderer\":\"%s\"}\n", now.count(), glGetString(GL_RENDERER));
    return EXIT_SUCCESS;
}
