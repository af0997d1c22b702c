#pragma once
// The window's (or phone screen's) size in pixels. Headless runs use 720 x 1280 unless a test sets it.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int widthPixels, int heightPixels);
    static void Reset();
};

} // namespace engine
