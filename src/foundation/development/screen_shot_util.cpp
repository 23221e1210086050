/*
 * Draws what a camera sees into a square texture and writes it as a PNG. The arguments are checked
 * and tidied one after the other, and the first bad one ends the call with an error line before
 * anything is drawn.
 */
#include "foundation/development/screen_shot_util.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "foundation/development/texture_scale_util.h"

namespace Halvora::Util {

namespace {

// Smaller pictures are softened by one pass of resampling.
constexpr int SHARP_SIZE = 1024;

} // namespace

void ScreenShotUtil::SaveScene(std::string folder, std::string fileName, const Camera* camera, int outputSize) {
    if (folder.empty())
        return Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
    std::error_code reportedWhenWriting;
    // The error_code overload reports a failure without throwing. The code is not read here; the
    // success line depends on SavePng alone.
    std::filesystem::create_directories(folder, reportedWhenWriting);
    // Keeps the path from getting two slashes: "shots/" and "shots" both lead to "shots/name.png".
    if (folder.ends_with('/'))
        folder.pop_back();
    if (fileName.empty())
        return Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
    if (fileName.find(".png") == std::string::npos)
        fileName += ".png";
    if (!camera)
        return Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
    Renderer* renderer = Runtime::TryDraw();
    if (!renderer || outputSize <= 0)
        return Log::Error("[ScreenShotUtil.SaveScene] a picture of size {} cannot be drawn here", outputSize);

    Texture picture = renderer->CaptureCamera(*camera, outputSize, outputSize);
    // The size stays the same, yet the bilinear pass steps by 511/512 of a pixel at size 512, so
    // neighbours are blended.
    if (outputSize < SHARP_SIZE)
        TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize);
    const std::string file = folder + "/" + fileName;
    if (picture.SavePng(file))
        Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", file);
}

} // namespace Halvora::Util
