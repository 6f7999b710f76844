// A library with a block of thread-locals that each thread gets on first use. It is small, so that the sanitizer's
// allocator gives it the 16-byte header of its smallest chunks, and some blocks start 16 bytes into a page.
thread_local char Block[48];

extern "C" void TouchThreadLocalBlock() {
    Block[0] = 1;
}
