/*
 * Scales a four-byte-a-pixel bitmap to a square of another size and can set the result in the
 * middle of an opaque one-colour square. Resized lays a grid of sample points over each target
 * pixel, has Bilinear read the source at each, and averages them with colour weighted by alpha.
 * Maskable shrinks the picture through Resized first, then blends it over the background pixel by
 * pixel.
 */
#include "tools/icon/IconSizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace icon {

namespace {

// One channel of the source at (x, y) in its pixels, between pixel centres, clamped at the edges.
float Bilinear(const platform::Bitmap& source, float x, float y, int channel)
{
    // Pixel centres lie at half coordinates, so x = 1.0 becomes 0.5 and mixes pixels 0 and 1
    // equally. The clamp makes points beyond the outer centres repeat the edge pixel.
    const float fx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(source.Width - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(source.Height - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, source.Width - 1);
    const int y1 = std::min(y0 + 1, source.Height - 1);
    const auto at = [&](int px, int py) {
        return static_cast<float>(source.Pixels[static_cast<size_t>((py * source.Width + px) * 4 + channel)]);
    };
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    return (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) + (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
}

} // namespace

platform::Bitmap Resized(const platform::Bitmap& source, int size)
{
    platform::Bitmap out;
    out.Width = out.Height = size;
    out.Pixels.resize(static_cast<size_t>(size * size * 4));
    // Taken from the width and used for both axes, so the source must be square. From 1024 to 512
    // it is 2, which gives 2 x 2 samples that fall exactly on source pixel centres.
    const float scale = static_cast<float>(source.Width) / static_cast<float>(size);
    // Enough samples across a target pixel to cover the source pixels under it.
    const int samples = std::max(1, static_cast<int>(std::ceil(scale)));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples) * scale;
                    const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples) * scale;
                    // Colours are averaged weighted by their alpha, so a transparent edge does not darken.
                    const float alpha = Bilinear(source, u, v, 3);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += Bilinear(source, u, v, c) * alpha;
                    sum[3] += alpha;
                }
            std::uint8_t* p = &out.Pixels[static_cast<size_t>((y * size + x) * 4)];
            // Dividing by the summed alpha undoes the weighting: two opaque samples of colour 200
            // among four still give 200, while the alpha below becomes 128. A pixel with no alpha
            // at all gets colour 0 instead of a division by zero.
            for (int c = 0; c < 3; ++c)
                p[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(sum[c] / sum[3], 0.0f, 255.0f))) : 0;
            p[3] = static_cast<std::uint8_t>(std::lround(sum[3] / static_cast<float>(samples * samples)));
        }
    return out;
}

platform::Bitmap Maskable(const platform::Bitmap& source, int size, float share, unsigned background)
{
    const int inner = static_cast<int>(std::lround(static_cast<float>(size) * share));
    const platform::Bitmap face = Resized(source, inner);
    platform::Bitmap out;
    out.Width = out.Height = size;
    out.Pixels.resize(static_cast<size_t>(size * size * 4));
    const float fill[3] = {static_cast<float>((background >> 16) & 0xff), static_cast<float>((background >> 8) & 0xff),
        static_cast<float>(background & 0xff)};
    // With size 512 and share 0.64, inner is 328 and the offset 92, so the face covers pixels 92
    // to 419. An odd remainder leaves the extra pixel on the right and bottom.
    const int offset = (size - inner) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int fx = x - offset;
            const int fy = y - offset;
            const bool inside = fx >= 0 && fy >= 0 && fx < inner && fy < inner;
            const std::uint8_t* f = inside ? &face.Pixels[static_cast<size_t>((fy * inner + fx) * 4)] : nullptr;
            const float alpha = f ? f[3] / 255.0f : 0.0f;
            std::uint8_t* p = &out.Pixels[static_cast<size_t>((y * size + x) * 4)];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::lround(fill[c] * (1 - alpha) + (f ? f[c] : 0) * alpha));
            // The fill already shows through wherever the face is transparent, so the result is
            // fully opaque.
            p[3] = 255;
        }
    return out;
}

} // namespace icon
