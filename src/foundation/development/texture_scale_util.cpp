/*
 * Computes a resized copy of a texture's pixels and puts it in place of the old ones. The target
 * rows are split among threads that read the same source and write to separate parts of one
 * buffer, so they need no lock. The texture is changed after all of them have finished.
 */
#include "foundation/development/texture_scale_util.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <thread>

namespace Halvora::Util {

namespace {

// What the slices of one scaling share. Each writes only its own rows.
class Scaling {
public:
    // Bilinear steps are based on the size less one, so that the right and lower neighbours exist.
    // From 4 to 8 pixels the step is 3/8, and target 7 falls on 2.625, between pixels 2 and 3.
    // Without blending the step is 4/8, and target 7 falls on 3.5, which is cut to 3.
    Scaling(const Texture& source, glm::ivec2 size, bool useBilinear)
        : _textureColors(source.Pixels()),
          _newColors(static_cast<std::size_t>(size.x) * size.y),
          _ratio((source.Size() - (useBilinear ? 1.0F : 0.0F)) / Vec2(size)),
          _orgWidth(source.Width()),
          _orgHeight(source.Height()),
          _targetWidth(size.x),
          _useBilinear(useBilinear) {}

    void Sample(TextureScaleUtil::ThreadData rows) {
        for (int y = rows.Start; y < rows.End; ++y) {
            for (int x = 0; x < _targetWidth; ++x) {
                const Vec2 point = Vec2(x, y) * _ratio;
                _newColors[static_cast<std::size_t>(y) * _targetWidth + x] =
                    Pixel::From(_useBilinear ? Blend(point) : At(point));
            }
        }
    }

    // Empties the buffer, so it must be called once, after the last Sample.
    std::vector<Pixel> TakeResult() { return std::move(_newColors); }

private:
    Color At(glm::ivec2 point) const {
        // The clamp matters for a source one pixel wide or high, where Blend asks for a neighbour
        // at index 1.
        const auto row = static_cast<std::size_t>(std::min(point.y, _orgHeight - 1));
        const Pixel pixel = _textureColors[row * _orgWidth + std::min(point.x, _orgWidth - 1)];
        return Color(pixel.r, pixel.g, pixel.b, pixel.a) * (1.0F / 255);
    }

    Color Blend(Vec2 point) const {
        const glm::ivec2 corner = point;
        const Vec2 share = point - Vec2(corner);
        const auto alongRow = [&](int y) { return LerpUnclamped(At({corner.x, y}), At({corner.x + 1, y}), share.x); };
        return LerpUnclamped(alongRow(corner.y), alongRow(corner.y + 1), share.y);
    }

    // A view that owns nothing: the source's pixels must stay in place until sampling ends.
    std::span<const Pixel> _textureColors;
    std::vector<Pixel> _newColors;
    Vec2 _ratio;
    int _orgWidth;
    int _orgHeight;
    int _targetWidth;
    bool _useBilinear;
};

void SampleInSlices(Scaling& scaling, int height, int slices) {
    const int rows = height / slices;
    std::vector<std::jthread> workers;
    workers.reserve(slices - 1);
    for (int i = 0; i < slices - 1; ++i)
        workers.emplace_back([&scaling, i, rows] { scaling.Sample({i * rows, (i + 1) * rows}); });
    // The calling thread takes the last slice with the remainder. For 10 rows in 4 slices, the
    // workers take 0-2, 2-4 and 4-6, and this call takes 6-10.
    scaling.Sample({(slices - 1) * rows, height});
    Log::Info("Scaleing Process Begin.");
    // Destroying a jthread joins it, so after this line every row has been written.
    workers.clear();
    Log::Info("Scaleing Process End.");
}

} // namespace

void TextureScaleUtil::ChangeScale(Texture* texture, int width, int height, bool useBilinear) {
    if (!texture)
        return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    if (width <= 0 || height <= 0)
        return Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", width <= 0 ? "width" : "height");

    Scaling scaling(*texture, {width, height}, useBilinear);
    // hardware_concurrency may return 0, which then takes the single-threaded path instead of
    // dividing by zero. The cap at the height gives each slice at least one row.
    const int slices = std::min(static_cast<int>(std::thread::hardware_concurrency()), height);
    if (slices < 2)
        scaling.Sample({0, height});
    else
        SampleInSlices(scaling, height, slices);
    texture->SetPixels(width, height, scaling.TakeResult());
}

} // namespace Halvora::Util
