#pragma once
// A recursive lock that counts how deeply it is held (by any thread). The render lock
// uses the depth to tell whether the current lock is the outermost one. When the platform
// mutex cannot be made every operation does nothing, TryLock fails and Depth is 0.

#include <memory>

class Mutex
{
  public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock();
    // Takes the mutex only when it is free or already held by this thread; never waits.
    bool TryLock();
    void Unlock();
    int Depth() const;

  private:
    struct Record;
    std::unique_ptr<Record> P;
};
