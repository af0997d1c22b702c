// The yardstick of the start-up benchmark: a bare SDL program that opens the same offscreen software
// renderer the game uses, paints one frame (a clear and a full-screen fill) and quits.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 107, 69, 140, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 250, 158, 191, 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
