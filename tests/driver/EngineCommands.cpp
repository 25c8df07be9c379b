/*
 * Turns driver commands for time, input, storage and measurement into calls on the harness.
 * AddEngineCommands() registers them by name; when one runs, it takes its words from Arguments
 * from left to right, acts, and adds what it has to report to the answer. Words that don't fit are
 * refused by an exception.
 */
#include "driver/Driver.h"
#include "support/Profile.h"

namespace volleyn {
namespace {

/// The protocol counts pixels from the top left.
Vec2 ScreenPoint(Arguments& arguments) {
    const float x = arguments.Float();
    // The harness counts y from the bottom: on a screen 1920 high, a y of 100 becomes 1820.
    return {x, static_cast<float>(Screen::Size().y) - arguments.Float()};
}

void SetFocus(Harness& harness, const std::string& state) {
    if (state != "on" && state != "off") throw std::invalid_argument("focus is on or off");
    harness.App().SetFocus(state == "on");
    harness.RunFrames();
}

void Get(Arguments& arguments, Answer& answer) {
    const auto* value = Store().Find(arguments.Word());
    // The visit turns whichever type is held into its JSON counterpart; a key that the store lacks
    // answers null instead of failing.
    answer["value"] = value ? std::visit([](const auto& held) { return Answer(held); }, *value) : Answer();
}

void Set(Arguments& arguments, Answer&) {
    const std::string key = arguments.Word(), kind = arguments.Word();
    if (kind == "int") return Store().SetInt(key, arguments.Int());
    if (kind == "float") return Store().SetFloat(key, arguments.Float());
    // Text takes the rest of the line, so it may hold spaces, where the other kinds take one word.
    if (kind == "text") return Store().SetString(key, arguments.Rest());
    throw std::invalid_argument("a value is int, float or text");
}

void Events(Harness& harness, Answer& answer) {
    answer["sounds"] = harness.TakeSounds();
    answer["vibrations"] = Answer::array();
    for (const auto& request : harness.host->RequestsFor("vibrator")) {
        answer["vibrations"].push_back(std::get<int>(request.arguments.at(0)));
    }
    // Must follow the loop that reads the requests. It drops those to other services too, so that
    // the next call answers only what has come since.
    harness.host->requests.clear();
    answer["urls"] = std::exchange(harness.host->openedUrls, {});
    answer["errors"] = harness.TakeFaults();
}

void Message(Harness& harness, Arguments& arguments) {
    const std::string object = arguments.Word(), method = arguments.Word();
    harness.host->Post(object, method, arguments.Rest());
    harness.RunFrames();
}

void Measure(Harness& harness, Arguments& arguments, Answer& answer) {
    const int frames = arguments.Int();
    const bool draws = !arguments.AtEnd();
    if (draws && arguments.Word() != "draw") throw std::invalid_argument("expected profile N or profile N draw");

    // The highest count of a single pass, not a median; it stays 0 unless the command ends in
    // draw.
    int drawCalls = 0;
    const Profile profile = Profile::Of(frames, [&] {
        harness.RunFrames();
        if (draws) drawCalls = std::max(drawCalls, harness.Draw());
    });
    answer["medianUs"] = profile.medianMicroseconds;
    answer["p99Us"] = profile.p99Microseconds;
    answer["drawCalls"] = drawCalls;
    answer["allocations"] = profile.medianAllocations;
}

}  // namespace

void AddEngineCommands(Driver& driver) {
    // The lambdas outlive this call. Capturing this reference by reference binds them to the
    // harness itself, which must therefore outlive the driver.
    Harness& harness = driver.harness;
    driver.Add("frames", [&](Arguments& in, Answer&) { harness.RunFrames(in.Int()); });
    driver.Add("seconds", [&](Arguments& in, Answer&) { harness.RunSeconds(in.Float()); });
    // The condition is never met, so the wait lasts for all the time given, and its result says
    // nothing.
    driver.Add("wait",
               [&](Arguments& in, Answer&) { std::ignore = harness.WaitUntil([] { return false; }, in.Float()); });
    driver.Add("press", [&](Arguments& in, Answer&) { harness.Press(ScreenPoint(in)); });
    driver.Add("move", [&](Arguments& in, Answer&) { harness.Move(ScreenPoint(in)); });
    driver.Add("release", [&](Arguments&, Answer&) { harness.Release(); });
    driver.Add("back", [&](Arguments&, Answer&) { harness.Back(); });
    driver.Add("focus", [&](Arguments& in, Answer&) { SetFocus(harness, in.Word()); });
    driver.Add("events", [&](Arguments&, Answer& answer) { Events(harness, answer); });
    driver.Add("message", [&](Arguments& in, Answer&) { Message(harness, in); });
    driver.Add("shot", [&](Arguments& in, Answer&) { harness.SaveScreenshot(in.Rest()); });
    driver.Add("profile", [&](Arguments& in, Answer& answer) { Measure(harness, in, answer); });
    driver.Add("get", Get);
    driver.Add("set", Set);
}

}  // namespace volleyn
