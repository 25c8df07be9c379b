// Turns a sound recipe into an Ogg Vorbis file: volleyn-synth RECIPE.sound.json OUT.ogg
//
// A recipe is {"peak": loudest sample, "room": share of echo, "bpm": beats a minute, "tracks": [...]}. Without "bpm" a
// beat is a second. A track has an "instrument", whose numbers it may override by name, and "notes": steps of "step"
// beats each, from the beat "at", played "repeat" times, with a "gain" and a "pan". A step is a pitch ("F#4"), a chord
// ("C4+E4+G4"), "-" to hold the step before, or "." for a rest; a "|" is only there for the reader. Long "notes" may be
// a list of texts.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <ranges>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Instrument.h"
#include "Mix.h"

namespace volleyn::Synth {
namespace {

using Json = nlohmann::json;

double Frequency(std::string_view pitch) {
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kA4 = 57;
    if (pitch.size() < 2 || kScale.find(pitch[0]) == kScale.npos || !std::isdigit(pitch.back())) {
        throw std::runtime_error('"' + std::string(pitch) + "\" is not a pitch");
    }
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const int semitone = 12 * (pitch.back() - '0') + static_cast<int>(kScale.find(pitch[0])) + accidental;
    return 440 * std::exp2((semitone - kA4) / 12.0);
}

Instrument InstrumentOf(const Json& track) {
    Instrument instrument = Instrument::Named(track.at("instrument").get<std::string>());
    for (auto [key, value] : {std::pair{"attack", &instrument.attack},
                              {"decay", &instrument.decay},
                              {"release", &instrument.release},
                              {"glide", &instrument.glide},
                              {"resonance", &instrument.resonance}}) {
        *value = track.value(key, *value);
    }
    for (auto [key, wobble] : {std::pair{"vibrato", &instrument.vibrato}, {"tremolo", &instrument.tremolo}}) {
        if (track.contains(key)) *wobble = {track[key].at(0), track[key].at(1)};
    }
    return instrument;
}

std::vector<std::string> StepsOf(const Json& track) {
    std::vector<std::string> steps;
    for (int pass = track.value("repeat", 1); pass > 0; --pass) {
        for (const Json& line : track.at("notes")) {
            std::istringstream words(line.get<std::string>());
            for (std::string word; words >> word;) {
                if (word != "|") steps.push_back(word);
            }
        }
    }
    return steps;
}

void PlayTrack(const Json& track, double beat, Mix& mix) {
    const Instrument instrument = InstrumentOf(track);
    const std::vector<std::string> steps = StepsOf(track);
    const double start = track.value("at", 0.0) * beat, step = track.at("step").get<double>() * beat;
    std::minstd_rand noise;
    for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
        for (end = first + 1; end < steps.size() && steps[end] == "-";) ++end;
        if (steps[first] == ".") continue;
        for (const auto pitch : std::views::split(steps[first], '+')) {
            const double frequency = Frequency({pitch.begin(), pitch.end()});
            mix.Add(instrument.Play(frequency, step * static_cast<double>(end - first), noise),
                    start + step * static_cast<double>(first), track.value("gain", 1.0f), track.value("pan", 0.0f));
        }
    }
}

std::string Perform(const Json& recipe) {
    Mix mix;
    for (const Json& track : recipe.at("tracks")) PlayTrack(track, 60 / recipe.value("bpm", 60.0), mix);
    if (recipe.contains("room")) mix.AddRoom(recipe["room"]);
    mix.Master(recipe.at("peak"));
    return mix.ToVorbis();
}

}  // namespace
}  // namespace volleyn::Synth

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: volleyn-synth RECIPE.sound.json OUT.ogg");
    const std::string sound = volleyn::Synth::Perform(nlohmann::json::parse(std::ifstream(argv[1])));
    if (!(std::ofstream(argv[2], std::ios::binary) << sound << std::flush))
        throw std::runtime_error("cannot write the sound");
} catch (const std::exception& error) {
    std::fprintf(stderr, "volleyn-synth: %s\n", error.what());
    return 1;
}
