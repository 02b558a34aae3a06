#include "core/widgets/box_blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One horizontal box pass of half-width r over every row of the alpha channel.
void boxPassRows(std::vector<int> &alpha, int width, int height, int r, std::vector<int> &scratch)
{
    const int window = 2 * r + 1;
    scratch.resize(width);
    for (int y = 0; y < height; ++y) {
        int *row = alpha.data() + y * width;
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += row[std::clamp(i, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            scratch[x] = sum / window;
            sum += row[std::min(x + r + 1, width - 1)] - row[std::max(x - r, 0)];
        }
        std::copy(scratch.begin(), scratch.end(), row);
    }
}

std::vector<int> transposed(const std::vector<int> &alpha, int width, int height)
{
    std::vector<int> out(alpha.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[x * height + y] = alpha[y * width + x];
    return out;
}

} // namespace

void gaussianBlur(QImage &image, qreal sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    const int width = image.width();
    const int height = image.height();
    // Box half-width whose three passes match the requested deviation.
    const int r = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));

    std::vector<int> alpha(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[y * width + x] = qAlpha(line[x]);
    }
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass)
        boxPassRows(alpha, width, height, r, scratch);
    alpha = transposed(alpha, width, height);
    for (int pass = 0; pass < 3; ++pass)
        boxPassRows(alpha, height, width, r, scratch);
    alpha = transposed(alpha, height, width);

    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = alpha[y * width + x];
            line[x] = qRgba(a, a, a, a); // white mask, premultiplied
        }
    }
}
