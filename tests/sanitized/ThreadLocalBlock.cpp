// A library with a block of thread-locals that each thread gets on first use. Its size puts it 16 bytes into one of
// the sanitizer's 64-byte chunks, and a thread's first such chunk starts a page.
thread_local char Block[48];

extern "C" void TouchThreadLocalBlock() {
    Block[0] = 1;
}
