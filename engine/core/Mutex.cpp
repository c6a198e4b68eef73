#include "Mutex.h"

#include <SDL.h>

#include <atomic>

struct Mutex::Record
{
    SDL_mutex* Handle = nullptr; // SDL mutexes are recursive
    std::atomic<int> Depth{0};
};

Mutex::Mutex()
{
    SDL_mutex* handle = SDL_CreateMutex();
    if (!handle)
        return;
    P = std::make_unique<Record>();
    P->Handle = handle;
}

Mutex::~Mutex()
{
    if (P)
        SDL_DestroyMutex(P->Handle);
}

void Mutex::Lock()
{
    if (!P)
        return;
    if (SDL_LockMutex(P->Handle) == 0)
        ++P->Depth;
}

bool Mutex::TryLock()
{
    if (!P)
        return false;
    if (SDL_TryLockMutex(P->Handle) != 0)
        return false;
    ++P->Depth;
    return true;
}

void Mutex::Unlock()
{
    if (!P)
        return;
    // The depth drops before the release so that the next holder never sees our level.
    --P->Depth;
    // An unlock by a thread that does not hold the mutex releases nothing; keep the count true.
    if (SDL_UnlockMutex(P->Handle) != 0)
        ++P->Depth;
}

int Mutex::Depth() const
{
    return P ? P->Depth.load() : 0;
}
