// The least that a program can do with SDL: a window with a renderer, the picture filled with one colour. It
// is what bench/light holds the game against, with the same renderer and size.
//   bench-BareWindow first-frame       prints "drawn" once the first frame is presented, and quits
//   bench-BareWindow idle SECONDS      presents once, waits for events, and prints its share of a core
//   bench-BareWindow redraw SECONDS    presents 60 frames a second, and prints its share of a core and the
//                                      median and 99th percentile of a frame, in milliseconds

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int width = 450, height = 800;
constexpr auto framePeriod = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / 60));

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void Present(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 20, 80, 50, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

bool Quits()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (event.type == SDL_QUIT) return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0;
    if (mode != "first-frame" && !((mode == "idle" || mode == "redraw") && seconds > 0)) {
        std::fprintf(stderr, "Usage: bench-BareWindow first-frame | idle SECONDS | redraw SECONDS\n");
        return EXIT_FAILURE;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench-BareWindow: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench-BareWindow: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    Present(renderer);
    if (mode == "first-frame") {
        std::printf("drawn\n");
        std::fflush(stdout);
    } else {
        std::vector<double> frames; // milliseconds
        const double before = ProcessorSeconds();
        const Clock::time_point start = Clock::now(),
                                end = start + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
        for (Clock::time_point frame = start; Clock::now() < end && !Quits(); frame += framePeriod) {
            if (mode == "idle") {
                SDL_Event event;
                SDL_WaitEventTimeout(&event, int(Seconds(end - Clock::now()).count() * 1000) + 1);
            } else {
                const Clock::time_point drawing = Clock::now();
                Present(renderer);
                frames.push_back(Seconds(Clock::now() - drawing).count() * 1000);
                std::this_thread::sleep_until(frame + framePeriod);
            }
        }
        std::printf("%.3f", (ProcessorSeconds() - before) / Seconds(Clock::now() - start).count() * 100);
        if (!frames.empty()) {
            std::ranges::sort(frames);
            std::printf(" %.3f %.3f", frames[frames.size() / 2],
                        frames[std::size_t(0.99 * double(frames.size() - 1))]);
        }
        std::printf("\n");
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
