/* A library with thread-local storage of its own, loaded at run time by the harness's test of the
   tests' wrapper: each thread's copy of it is a block of dynamic thread-local storage, as Mesa's
   driver has. Sixteen bytes: a block of the allocator's smallest size but one. */
__thread long TlsStandInWords[2];

long* TlsStandInBlock(void)
{
    return TlsStandInWords;
}
