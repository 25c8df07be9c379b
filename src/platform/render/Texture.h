#pragma once

#include <functional>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"
#include "platform/resources/Resources.h"

namespace volleyn {

/// A picture to draw with. Its pixels go to the GPU when it is first drawn; unless it is readable, they then leave
/// memory. Shaders see its colours multiplied by their alpha, so that edges filter cleanly.
class Texture {
public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Clamp, Repeat };

    /// Readable, all bytes zero.
    Texture(IVec2 size, PixelFormat format, bool mipmaps = false) : Texture(Bitmap(size, format), mipmaps) {}
    /// Readable.
    explicit Texture(Bitmap bitmap, bool mipmaps = false);
    /// Not readable. `paint` is not called before the pixels are needed, which without a window is never.
    Texture(IVec2 size, PixelFormat format, bool mipmaps, std::function<Bitmap()> paint);

    static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
    /// With mipmaps, not readable, and decoded only when needed.
    static Asset<Texture> FromFile(const std::filesystem::path& file);
    /// From a PNG or JPEG file's bytes; null when they are no picture.
    static Asset<Texture> FromBytes(std::string_view encoded, bool readable = true);
    /// RGBA32, not readable, and undefined until something is pasted into it.
    static Asset<Texture> Blank(IVec2 size);
    static Asset<Texture> Solid(Color color);
    static Asset<Texture> White();

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    PixelFormat Format() const { return format; }
    bool HasMipmaps() const { return mipmaps; }
    /// For a picture that is never shown much smaller than it is: it is quicker to draw without them.
    void DropMipmaps();
    bool IsReadable() const { return readable; }

    // These throw unless the texture is readable.
    const Bitmap& Pixels() const;
    /// Changes show after Apply.
    Bitmap& EditPixels();
    /// Throws when there are too few bytes.
    void LoadRawData(std::span<const std::uint8_t> bytes);
    /// Leaves all bytes zero.
    void Resize(IVec2 newSize, PixelFormat newFormat, bool withMipmaps);
    void Apply(bool keepReadable = true);

    /// Changes a part of the GPU's copy alone, and not its mipmaps, when the texture is next drawn.
    void Paste(Bitmap source, IVec2 at);
    /// Frees the pixels now, whoever else holds the texture: it becomes one clear pixel that is not readable.
    void Discard();

    /// The pixels of any texture, if need be drawn into a render target and read from there.
    Bitmap ReadBack() const;

    /// For the renderer: brings the GPU's copy up to date and binds it to the unit.
    void Bind(int unit) const;
    /// For the renderer: the GPU's copy, which from now on is the only one.
    unsigned BindAsTarget();

    std::string name;
    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Clamp;

private:
    void RequireReadable() const;
    void Upload() const;
    void ApplySampling() const;

    IVec2 size{};
    PixelFormat format;
    bool mipmaps;
    bool readable;
    std::function<Bitmap()> paint;

    mutable Bitmap pixels;
    // What the GPU lacks.
    mutable bool stale = true;
    mutable std::vector<std::pair<Bitmap, IVec2>> patches;
    mutable std::optional<std::pair<Filter, Wrap>> appliedSampling;
    GpuObject gpu{GpuObject::Kind::Texture};
};

}  // namespace volleyn
