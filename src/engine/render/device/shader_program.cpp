/*
 * Builds a GL program from one preamble and two shader bodies, and owns it until destruction. The
 * constructor checks the link status alone, because a stage that did not compile makes the link
 * fail too. On failure it logs what the driver said about the program and its shaders, then sets
 * the handle to 0, which is what IsValid tests.
 */
#include "engine/render/device/shader_program.h"

#include "engine/core/log.h"

#include <array>
#include <string>

namespace Engine {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view preamble, std::string_view body) {
    // GLSL ES wants the version directive first, so a preamble must not bring its own.
    const std::string source = std::string("#version 300 es\nprecision highp float;\n").append(preamble).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached, so BuildMessages can still read its
    // log.
    glDeleteShader(shader);
}

std::string BuildMessages(GLuint program) {
    // Each log is cut to 1023 characters and a terminator.
    std::array<char, 1024> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string messages = text.data();

    std::array<GLuint, 2> shaders{};
    GLsizei count = 0;
    glGetAttachedShaders(program, shaders.size(), &count, shaders.data());
    for (int i = 0; i < count; ++i) {
        glGetShaderInfoLog(shaders[i], text.size(), nullptr, text.data());
        messages += text.data();
    }
    return messages;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view preamble, std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, preamble, vertexSource);
    Attach(_program, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    Log::Error("The graphics driver cannot build a shader: {}", BuildMessages(_program));
    glDeleteProgram(_program);
    _program = 0;
}

ShaderProgram::~ShaderProgram() {
    // GL ignores a handle of 0, so a failed program needs no special case.
    glDeleteProgram(_program);
}

void ShaderProgram::BindBlock(const char* name, GLuint bindingPoint) const {
    const GLuint block = glGetUniformBlockIndex(_program, name);
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(_program, block, bindingPoint);
}

} // namespace Engine
