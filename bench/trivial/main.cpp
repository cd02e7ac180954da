// The yardstick of the process-start benchmark: a hello-world program, started the same way.
#include <cstdio>

int main() {
    std::puts("hello");
    return 0;
}
