#pragma once

#include <memory>
#include <string_view>

namespace volleyn {

/// What the table needs from the application around it. This base is silent, plain and penniless.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// The start-up chain supplies the real ones, for the Application's life.
    static void Install(std::unique_ptr<GameServices> services);

    virtual void PlaySound(std::string_view /*name*/) {}
    virtual bool IsVibrateOpen() const { return false; }
    /// Zero or less for the plain look.
    virtual int GetUsedSkinID() const { return 0; }
    /// In dollars.
    virtual float GetCash() const { return 0; }
    /// The analytics hook. The table leaves the entrance and the tab empty.
    virtual void Upload103(std::string_view /*operationCode*/, std::string_view /*statisticsObject*/) {}

    /// Does nothing while the player has vibration switched off.
    void Vibrate(int milliseconds) const;
};

GameServices& Services();

}  // namespace volleyn
