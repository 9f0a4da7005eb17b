#include <cstdio>

int main() {
    std::puts("Ellor: the engine is being built; no scene can be shown yet.");
    return 0;
}
