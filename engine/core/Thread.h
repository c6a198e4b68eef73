#pragma once
// One named operating-system thread running one function. When the thread cannot be
// started the object holds none (Wait then does nothing). Destroying the object neither
// waits for nor stops the thread.

#include <memory>
#include <string>

class Thread
{
  public:
    using Function = int (*)(void*);

    Thread(const std::string& name, Function function, void* data);
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Waits until the function has returned.
    void Wait();

  private:
    struct Record;
    std::unique_ptr<Record> P;
};
