/*
 * Builds the services of a run, drives them frame by frame, and lets free functions such as Store
 * and Time reach them through one pointer. Registration is the first member, so the pointer is set
 * before the services are built and cleared after they are gone. Without an Application these
 * functions throw.
 */
#include "platform/app/Application.h"

#include <random>

#include "platform/app/Quit.h"
#include "platform/input/Input.h"
#include "platform/net/HttpRequest.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"
#include "platform/ui/Interface.h"

namespace volleyn {
namespace {

Application* current = nullptr;

Application& Current() {
    if (!current) throw std::logic_error("no Application is running");
    return *current;
}

std::uint64_t FreshSeed() {
    // The first draw is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace

Application::Registration::Registration(Application& application) {
    // Thrown before the pointer changes, and a failed constructor runs no destructor, so the
    // running Application stays registered.
    if (current) throw std::logic_error("only one Application can run at a time");
    current = &application;
    Console::SetEnabled(true);
}

Application::Registration::~Registration() {
    current = nullptr;
}

Application::Application(Options options)
    : dataFolder(options.dataFolder),
      store(dataFolder.Path() / "store.sqlite"),
      clock(options.virtualStart),
      random(options.seed ? *options.seed : FreshSeed()),
      host(std::move(options.host)),
      audio(std::move(options.audio)),
      world(options.scenes) {
    Resources::SetOverlay(options.overlayFolder);
    Screen::SetSize(options.screenSize);
    if (!options.scenes.empty()) world.RequestScene(options.scenes.front().name);
}

Application::~Application() {
    world.Clear();  // While the services that the objects use are still there.
}

void Application::RunFrame() {
    // The clock goes first, so the rest of the frame sees the new time. The commit goes last and
    // takes in what the frame stored, EndFrame included.
    clock.Tick();
    TheInput().BeginFrame();
    Interface::HandleInput();
    host->DeliverMessages();
    PollHttpRequests();
    Physics::Step();
    world.Update();
    world.LateUpdate();
    Interface::LayOut();
    world.EndFrame();
    store.Commit();
}

void Application::SetFocus(bool value) {
    // Only a change is passed on. Focus is taken as held at the start, so a first call with true
    // notifies nobody.
    if (std::exchange(hasFocus, value) != value) world.NotifyFocus(value);
}

Clock& Time() {
    return Current().clock;
}

Random& Rng() {
    return Current().random;
}

KeyValueStore& Store() {
    return Current().store;
}

Host& TheHost() {
    // Not checked for null, so the Options have to bring a host, and likewise an audio output.
    return *Current().host;
}

AudioOutput& TheAudioOutput() {
    return *Current().audio;
}

World& TheWorld() {
    return Current().world;
}

const std::filesystem::path& PersistentDataFolder() {
    return Current().dataFolder.Path();
}

void Quit() {
    // Only raises a flag: the current frame still runs to its end, commit included.
    Current().quitting = true;
}

bool IsQuitting() {
    return Current().IsQuitting();
}

}  // namespace volleyn
