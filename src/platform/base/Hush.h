#pragma once

namespace volleyn {

/// Shuts stderr while it lives. Sound and video drivers complain there, at length, about every device that they look
/// for and do not find.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    ~Hush();

private:
    int savedStderr;
};

}  // namespace volleyn
