#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

// A linked pair of shaders. A failure to build it is logged and leaves it invalid.
class ShaderProgram {
public:
    // The preamble goes before both sources, after the version line.
    ShaderProgram(std::string_view preamble, std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool IsValid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    // Does nothing when the shaders have no such block.
    void BindBlock(const char* name, GLuint bindingPoint) const;

private:
    GLuint _program = 0;
};

} // namespace Engine
