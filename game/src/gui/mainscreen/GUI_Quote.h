#pragma once
// One line of the quotes file: who said it and what.

#include <string>

struct GUI_Quote
{
    std::string Author;
    std::string Text;
};
