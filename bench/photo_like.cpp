/*
 * Paints a picture from formulas and one seeded random stream, so the same size and seed give the
 * same pixels. The stream first fills a coarse grid of cells, then gives one draw to each pixel in
 * row order, so an added or dropped draw changes the noise after it.
 */
#include "bench/photo_like.h"

#include <algorithm>
#include <cmath>
#include <vector>

QImage photoLike(QSize size, std::uint64_t seed)
{
    QImage img(size, QImage::Format_RGB32);
    SplitMix64 rng {seed};
    const int w = size.width(), h = size.height();
    // The texture is coarse in absolute pixels, as real detail is, so it is drawn on a
    // fixed cell grid and interpolated; larger pictures simply have more of it.
    constexpr int kCell = 6;
    // Interpolation also reads the next cell right and below, hence the spare ones: at width 4000
    // the last pixel is in cell 666, reads 667, and cw is 668.
    const int cw = w / kCell + 2, ch = h / kCell + 2;
    std::vector<float> cells(size_t(cw) * ch);
    // The top 24 bits of a draw, which a float holds exactly, scaled to -0.5 up to just under 0.5.
    for (float& c : cells)
        c = float(rng.next() >> 40) / float(1 << 24) - 0.5f;
    constexpr double kTau = 6.283185307179586;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double v = double(y) / h;
        const int cy = y / kCell;
        const float fy = float(y % kCell) / kCell;
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w;
            const int cx = x / kCell;
            const float fx = float(x % kCell) / kCell;
            const float* c0 = &cells[size_t(cy) * cw + cx];
            const float* c1 = c0 + cw;
            const float tex
                = (c0[0] * (1 - fx) + c0[1] * fx) * (1 - fy) + (c1[0] * (1 - fx) + c1[1] * fx) * fy;
            // One draw serves three noises, a byte each, which saves two draws per pixel.
            const std::uint64_t r = rng.next();
            // Luma noise shared by the channels, with a touch of colour noise.
            const double grain = double(int(r & 0xFF) - 128) / 128.0;
            const double chromaR = double(int((r >> 8) & 0xFF) - 128) / 128.0;
            const double chromaB = double(int((r >> 16) & 0xFF) - 128) / 128.0;
            const double sky = 0.5 + 0.5 * std::sin(kTau * (0.7 * u + 0.3 * v) + 0.4);
            const double hill = 0.5 + 0.5 * std::cos(kTau * (1.9 * v - 0.6 * u));
            const double blob = std::exp(-((u - 0.6) * (u - 0.6) + (v - 0.45) * (v - 0.45)) * 18);
            const double detail = 60.0 * tex + 12.0 * grain;
            const double red = 40 + 120 * sky + 60 * blob + detail + 3.0 * chromaR;
            const double green = 60 + 90 * hill + 40 * sky * (1 - blob) + detail;
            const double blue = 50 + 150 * (1 - v) * sky + 30 * hill + detail + 3.0 * chromaB;
            // Red can fall to about -5 (40 less 30 of texture, 12 of grain and 3 of colour noise);
            // unclamped, qRgb would wrap that to a bright 251.
            const auto clamp = [](double c) { return std::clamp(int(std::lround(c)), 0, 255); };
            line[x] = qRgb(clamp(red), clamp(green), clamp(blue));
        }
    }
    return img;
}
