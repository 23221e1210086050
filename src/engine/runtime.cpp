#include "engine/runtime.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace Engine {

namespace {

// How long a paused game sleeps before it looks for a signal to quit.
constexpr std::chrono::milliseconds PAUSED_PATIENCE{100};

Runtime* running = nullptr;

#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool SANITIZED = true; // the sanitizer's own allocator keeps no heap of this kind
#else
constexpr bool SANITIZED = false;
#endif

// A software renderer allocates and frees megabytes every frame; handing them back to the system each time makes
// frames two to three times slower.
//
// A frame's objects lie all over the heap, and after drawing (or any sleep) the processor has forgotten where its
// pages are: each 4 KB page that the simulation touches then costs a walk of the page tables. So the heap grows by a
// large reserve at once and asks the system for 2 MB pages in it; that makes a cold frame about an eighth cheaper.
// Where the system gives none, nothing changes. The reserve costs address space only, until it is used.
void SetUpHeap() {
    constexpr std::size_t MEGABYTE = 1 << 20;
    constexpr std::size_t RESERVE = 256 * MEGABYTE;
    constexpr std::uintptr_t LARGE_PAGE = 2 * MEGABYTE;
    constexpr int MOST_TRIES = 64;
    static bool isSetUp = false;
    if (std::exchange(isSetUp, true))
        return;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 16 * MEGABYTE);
    if constexpr (SANITIZED)
        return;
    // Kept for good: a trim leaves the reserve in place.
    mallopt(M_TOP_PAD, RESERVE);
    const auto top = [] { return static_cast<char*>(sbrk(0)); };
    const auto pastPage = [](const char* address) { return reinterpret_cast<std::uintptr_t>(address) % LARGE_PAGE; };
    char* const before = top();
    std::vector<void*> blocks;
    for (int i = 0; i < MOST_TRIES && top() == before; ++i)
        blocks.push_back(std::malloc(MEGABYTE));
    for (void* block : blocks)
        std::free(block);
    char* const begin = pastPage(before) == 0 ? before : before + (LARGE_PAGE - pastPage(before));
    char* const end = top() - pastPage(top());
    if (end > begin)
        madvise(begin, static_cast<std::size_t>(end - begin), MADV_HUGEPAGE);
}

void RunWallClockFrom(std::int64_t ticks) {
    WallClock::SetSource(
        [ticks, since = Time::RealNow()] { return WallClock::AddSeconds(ticks, Time::RealNow() - since); });
}

} // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    SetUpHeap();
    Resources::AddRoot(Application::FindAssetsFolder(_options.assetsFolder));
    Application::Configure(_options.application);
    _lock = std::make_unique<DataFolderLock>(Application::DataFolder());
    Preferences::Open(Application::DataFolder() / "preferences.json");

    Screen::SetSize(_options.size.value_or(Screen::DEFAULT_SIZE));
    if (_options.window)
        OpenSurface();
    OpenSound();

    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
    if (_options.clock)
        RunWallClockFrom(*_options.clock);
    running = this;
}

Runtime::~Runtime() {
    Scene::NotifyQuit();
    Scene::Shutdown();
    WallClock::SetSource(nullptr);
    running = nullptr;
}

void Runtime::OpenSurface() {
    _window.reset();
    const std::string& title = Application::ProductName();
    _window = _options.window ? std::make_unique<Window>(Window::Kind::Visible, title, _options.size)
                              : std::make_unique<Window>(Window::Kind::Offscreen, title, Screen::Size());
    _renderer = Renderer::Create();
    if (!_renderer)
        throw StartupError("the graphics driver cannot run the game's shaders");
}

void Runtime::OpenSound() {
    using enum RuntimeOptions::Sound;
    if (_options.sound == Silent)
        return;
    _sound = SoundDevice::Open(_options.sound == Speakers ? SoundDevice::Kind::Speakers : SoundDevice::Kind::Loopback);
    if (!_sound)
        Log::Warning("[Audio] there is no sound device: running silent");
}

void Runtime::LoadFirstScene() {
    Scene::Load(0);
    EndFrame();
    if (Scene::ActiveIndex() != 0)
        throw StartupError("the first scene cannot be loaded");
}

void Runtime::Run() {
    FramePacer pacer;
    while (!Application::IsQuitRequested()) {
        _window->PumpEvents(_paused ? PAUSED_PATIENCE : std::chrono::milliseconds(0));
        SetPaused(_window->IsMinimized());
        if (_paused)
            continue;

        Simulate(pacer.BeginFrame());
        Draw().Present();
        _window->Present();
        EndFrame();
        pacer.WaitForNextFrame(Application::TargetFrameRate());
    }
}

void Runtime::Step(double seconds) {
    Simulate(seconds);
    EndFrame();
}

void Runtime::Simulate(double seconds) {
    Time::Advance(seconds);
    Input::BeginFrame();
    UiSystem::DispatchPointer();
    Physics::Step();
    Routines::Resume(RoutinePhase::AfterPhysics);
    Scene::UpdateComponents();
    Navigation::Step();
    Scene::UpdateRoutines();
    Animation::Step();
    Scene::LateUpdate();
    UiSystem::UpdateLayout();
    AudioSource::AdvanceAll(Time::UnscaledDeltaTime());
}

Renderer& Runtime::Draw() {
    if (!_renderer)
        OpenSurface();
    UiSystem::Draw(_renderer->WorldBatch(), _renderer->ScreenBatch());
    _renderer->DrawFrame(Screen::Width(), Screen::Height());
    return *_renderer;
}

Renderer* Runtime::TryDraw() {
    try {
        return running ? &running->Draw() : nullptr;
    } catch (const StartupError& error) {
        Log::Warning("[Runtime] cannot draw: {}", error.what());
        return nullptr;
    }
}

void Runtime::EndFrame() {
    Scene::EndFrame();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        Input::QueuePointerCancel();
    if (_sound && _options.sound == RuntimeOptions::Sound::Speakers)
        _sound->SetPaused(paused);
    Scene::NotifyPause(paused);
}

void Runtime::SkipWallClock(double seconds) {
    RunWallClockFrom(WallClock::AddSeconds(WallClock::NowTicks(), seconds));
}

} // namespace Engine
