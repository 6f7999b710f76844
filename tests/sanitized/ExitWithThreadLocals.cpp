// exit-with-thread-locals LIBRARY [--leak]: loads the library, has its main thread and some others take their blocks
// of its thread-locals, and exits while the others still run. Under the sanitizers, the leak check at exit walks those
// blocks, and the status says whether it came through. With --leak it first loses some memory, for the check to find.
#include <cstdio>
#include <cstring>
#include <latch>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr int Threads = 16;
std::latch touched(Threads);
char* volatile newest;

/// Keeps only the newest of its allocations.
void LoseMemory() {
    for (int i = 0; i < 100; ++i) {
        newest = new char[64];
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--leak") != 0)) {
        std::fprintf(stderr, "usage: %s LIBRARY [--leak]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto touch = reinterpret_cast<void (*)()>(dlsym(library, "TouchThreadLocalBlock"));
    if (touch == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    if (argc == 3) {
        LoseMemory();
    }
    touch();
    for (int i = 0; i < Threads; ++i) {
        std::thread([touch] {
            touch();
            touched.count_down();
            for (;;) {
                pause();
            }
        }).detach();
    }
    touched.wait();
    return 0;
}
