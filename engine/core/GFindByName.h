#pragma once
// The managers look their objects up by name in the lists they keep.

#include <string>

// The first object of the container whose Name is that name, or null.
template <class Container>
typename Container::value_type GFindByName(const Container& items, const std::string& name)
{
    for (auto* item : items)
        if (item->Name == name)
            return item;
    return nullptr;
}
