/*
 * Each concrete class joins one device interface to the shared OGLBuffer, whose LockBuffer and
 * UnlockBuffer take the same arguments as the interface's Lock and Unlock. The lock state sits in
 * the object itself, with room for a single range at a time.
 */
#pragma once
// OpenGL buffer objects behind the device's vertex and index buffers, filled through
// Lock and Unlock.

#include "GEngine.h"

class OGLBuffer
{
  public:
    OGLBuffer(unsigned kind, unsigned size);
    virtual ~OGLBuffer();
    // A copy would carry the same GLName, leaving two objects holding one buffer.
    OGLBuffer(const OGLBuffer&) = delete;
    OGLBuffer& operator=(const OGLBuffer&) = delete;

    int LockBuffer(unsigned offset, unsigned size, void** out, unsigned flags);
    int UnlockBuffer();

    unsigned Kind;
    unsigned Usage;
    unsigned Size;
    unsigned GLName = 0;
    unsigned LockedOffset = 0, LockedSize = 0;
    bool BMapped = false;
    void* MappedPointer = nullptr; // while mapped for writing
};

class OGLVertexBuffer : public GEngine::IVertexBuffer, public OGLBuffer
{
  public:
    explicit OGLVertexBuffer(unsigned size);
    int Lock(unsigned offset, unsigned size, void** out, unsigned flags) override;
    int Unlock() override;
};

class OGLIndexBuffer : public GEngine::IIndexBuffer, public OGLBuffer
{
  public:
    OGLIndexBuffer(unsigned size, unsigned indexSize);
    int Lock(unsigned offset, unsigned size, void** out, unsigned flags) override;
    int Unlock() override;

    unsigned IndexSize;
};
