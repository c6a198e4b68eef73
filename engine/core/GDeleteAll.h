#pragma once
// The managers own their objects through plain pointers in a list or a set.

// Deletes every object of the container, in its order, and empties it.
template <class Container> void GDeleteAll(Container& owned)
{
    for (auto* item : owned)
        delete item;
    owned.clear();
}
