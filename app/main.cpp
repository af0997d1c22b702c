// The game's entry point.
#include <cstdio>

int main(int argc, char** argv) {
    std::printf("candy: no window backend yet\n");
    return 0;
}
