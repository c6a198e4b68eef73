#include "Thread.h"

#include <SDL.h>

struct Thread::Record
{
    SDL_Thread* Handle = nullptr;
};

Thread::Thread(const std::string& name, Function function, void* data)
{
    SDL_Thread* handle = SDL_CreateThread(function, name.c_str(), data);
    if (!handle)
        return;
    P = std::make_unique<Record>();
    P->Handle = handle;
}

Thread::~Thread()
{
    // Releases the handle only; the thread runs on and cleans up after itself.
    if (P)
        SDL_DetachThread(P->Handle);
}

void Thread::Wait()
{
    if (!P)
        return;
    SDL_WaitThread(P->Handle, nullptr);
    P.reset();
}
