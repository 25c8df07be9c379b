#pragma once

#include <map>

#include "game/Player.h"

namespace volleyn {

/// A Player who also does all else that a pointer can, at the worst moments: items, the plane, every panel, the way
/// home and the other mode. Now and then it starts the application again.
class RestlessPlayer {
public:
    /// It always comes back to `homeScene`, and stays there for up to `longestStay` seconds at a time.
    RestlessPlayer(Harness& harness, std::string_view homeScene, float longestStay, std::uint64_t seed);

    /// Does one thing, which takes a frame or a few.
    void Act();
    bool IsAtHome() const;

    /// Paths of the buttons that it never clicks.
    std::vector<std::string> shunned{"helpPanel/exitBtn"};
    /// How often it has done what.
    std::map<std::string, int> tally;

private:
    /// Whether something that happens once in that many seconds happens in this frame.
    bool Every(float seconds) { return random.Float(0, seconds) < kFrameTime; }
    float AnyScale(float least, float most);
    Vec2 AnyPoint();
    bool TryClick(std::string_view path);
    void Click(GameObject& button);

    void ChooseMode();
    void BeginStay();
    void Leave();
    void WorkPanel();
    void Play();
    void UseItem(std::string_view moment);

    Harness& harness;
    std::string_view homeScene;
    float longestStay;
    Random random;
    Player player;

    // The mood of the present stay, in seconds.
    float stayLeft = 0;
    float itemPeriod = 0;
    bool isStaying = false;
};

}  // namespace volleyn
