#pragma once
// printf-style formatting into a std::string, for log lines and messages of the model.

#include <cstdarg>
#include <cstdio>
#include <string>

inline std::string SIM_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline std::string SIM_Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0)
    {
        text.resize(static_cast<size_t>(length) + 1);
        vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}
