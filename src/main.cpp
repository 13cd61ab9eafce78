#include <cstdio>

// The window, the start-up and the screens are not built yet; the story
// engine runs only inside the tests so far.
int main()
{
    std::puts("hatchling: the story engine is built; the window and screens are not yet.");
    return 0;
}
