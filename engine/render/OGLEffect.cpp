/*
 * Builds one GLSL program in the constructor and maps the effect calls onto it: BeginPass makes it
 * current, the setters write its uniforms and EndPass goes back to program 0. There is one fixed
 * technique, and SetTechnique, Begin, CommitChanges and End just return 0. A failed build leaves
 * Program at 0, so BeginPass then selects no program. Program switches and the setters' writes are
 * also mixed into the engine's digest, each kind under its own letter.
 */
#include "OGLEffect.h"

#include "GDebugEngine.h"
#include "RenderFiles.h"

#include <GL/glew.h>

#include <string>
#include <vector>

namespace
{
// What the compiler or the linker said of a shader or a program, read with that kind's getters.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog)
{
    GLint logLength = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &logLength);
    // The reported length is 0 when there is no log; the extra byte keeps the buffer non-empty and
    // terminated.
    std::string log(size_t(logLength > 0 ? logLength : 0) + 1, '\0');
    getLog(object, GLsizei(log.size()), nullptr, log.data());
    return log;
}

// Compiles one shader from a file; 0 when the file is missing or does not compile.
GLuint LoadShader(GLenum type, const std::string& path)
{
    if (!RenderFiles::Exists(path))
        return 0;
    std::vector<uint8_t> source;
    if (!RenderFiles::ReadAll(path, source))
        return 0;
    GLuint shader = glCreateShader(type);
    const GLchar* text = reinterpret_cast<const GLchar*>(source.data());
    // The file's bytes carry no terminating zero, so their length must be passed too.
    GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_FALSE)
    {
        GetDebug().Error("Shader compile error: %s\n", InfoLog(shader, glGetShaderiv, glGetShaderInfoLog).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

OGLEffect::OGLEffect(const std::string& path)
{
    // "a/b.fx" gives the base "a/b", then "a/b_vs.glsl" and "a/b_fs.glsl".
    size_t dot = path.rfind('.');
    std::string base = dot == std::string::npos ? path : path.substr(0, dot);
    GLuint vertex = LoadShader(GL_VERTEX_SHADER, base + "_vs.glsl");
    GLuint fragment = LoadShader(GL_FRAGMENT_SHADER, base + "_fs.glsl");
    // One stage is enough to go on and link.
    if (!vertex && !fragment)
        return;
    Program = glCreateProgram();
    for (GLuint shader : {vertex, fragment})
    {
        if (shader)
        {
            glAttachShader(Program, shader);
            // An attached shader is only marked here; OpenGL frees it when the program goes.
            glDeleteShader(shader);
        }
    }
    glLinkProgram(Program);
    GLint status = GL_FALSE;
    glGetProgramiv(Program, GL_LINK_STATUS, &status);
    if (status == GL_FALSE)
    {
        GetDebug().Error("Shader link error: %s", InfoLog(Program, glGetProgramiv, glGetProgramInfoLog).c_str());
        glDeleteProgram(Program);
        Program = 0;
    }
}

OGLEffect::~OGLEffect()
{
    if (Program && SDL_AtomicGet(&isActive) == 1)
        glDeleteProgram(Program);
}

int OGLEffect::FindNextValidTechnique(void*, void** technique)
{
    // SetTechnique ignores the handle, so it only has to be non-null.
    if (technique)
        *technique = reinterpret_cast<void*>(uintptr_t(1));
    return 0;
}

int OGLEffect::SetTechnique(void*)
{
    return 0;
}

int OGLEffect::Begin(unsigned int*, unsigned int)
{
    return 0;
}

int OGLEffect::BeginPass(unsigned int)
{
    GEngine::GetEngine()->Digest().MixValues('p', Program);
    glUseProgram(Program);
    GLint one = glGetUniformLocation(Program, "g_sampleOne");
    // glUniform1i writes to the program in use, so this must follow glUseProgram. A sampler that
    // the program lacks has location -1.
    if (one >= 0)
        glUniform1i(one, 0);
    GLint two = glGetUniformLocation(Program, "g_sampleTwo");
    if (two >= 0)
        glUniform1i(two, 1);
    return 0;
}

int OGLEffect::CommitChanges()
{
    return 0;
}

int OGLEffect::EndPass()
{
    GEngine::GetEngine()->Digest().MixValues('e');
    glUseProgram(0);
    return 0;
}

int OGLEffect::End()
{
    return 0;
}

int OGLEffect::SetFloatValue(const std::string& name, float value)
{
    // The lookup names Program but the write goes to the program in use, so call this between
    // BeginPass and EndPass. An unknown name returns -1 and leaves the digest untouched.
    GLint location = glGetUniformLocation(Program, name.c_str());
    if (location < 0)
        return -1;
    GEngine::GetEngine()->Digest().MixValues('f', Program, location, value);
    glUniform1f(location, value);
    return 0;
}

int OGLEffect::SetFloat2Value(const std::string& name, float a, float b)
{
    GLint location = glGetUniformLocation(Program, name.c_str());
    if (location < 0)
        return -1;
    GEngine::GetEngine()->Digest().MixValues('g', Program, location, a, b);
    glUniform2f(location, a, b);
    return 0;
}
