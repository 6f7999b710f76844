// exit-with-thread-locals LIBRARY: loads the library, has its main thread and some others take their blocks of its
// thread-locals, and exits while the others still run. Under the sanitizers, the leak check at exit walks those blocks,
// and the status says whether it came through.
#include <dlfcn.h>

#include <cstdio>
#include <latch>
#include <thread>

#include <unistd.h>

namespace {

constexpr int Threads = 16;
std::latch touched(Threads);

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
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
