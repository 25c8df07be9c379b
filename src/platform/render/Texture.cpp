/*
 * Brings pictures from memory, files or paint functions to the GPU as late as it can. Changes only
 * leave notes: `stale` for the whole picture, `patches` for parts of it, `appliedSampling` for the
 * filter and wrap last set. Bind compares these with the GL object, allocates storage if that is
 * new, then lets Upload and ApplySampling make up the difference. Pixels of a texture that is not
 * readable are dropped after the upload, so ReadBack may have to paint them again or render them
 * from the GPU's copy.
 */
#include "platform/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "platform/base/Console.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/RenderTarget.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
    GLenum type = GL_UNSIGNED_BYTE;
};

GlFormat ToGl(PixelFormat format) {
    switch (format) {
        case PixelFormat::Alpha8: return {GL_R8, GL_RED};
        case PixelFormat::RG16: return {GL_RG8, GL_RG};
        case PixelFormat::RGBA4444: return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
        case PixelFormat::RGB24: return {GL_RGB8, GL_RGB};
        default: return {GL_RGBA8, GL_RGBA};
    }
}

/// Gives the bound texture a level, with or without its pixels.
void Define(int level, IVec2 size, PixelFormat format, const std::uint8_t* bytes) {
    const auto [stored, channels, type] = ToGl(format);
    glTexImage2D(GL_TEXTURE_2D, level, stored, size.x, size.y, 0, channels, type, bytes);
}

void Allocate(IVec2 size, PixelFormat format) {
    Define(0, size, format, nullptr);
    if (format != PixelFormat::Alpha8) return;
    // A GL_R8 texture would read as (r, 0, 0, 1). With red repeated in the other channels, a
    // shader sees white of that alpha, already premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

Bitmap Premultiplied(Bitmap pixels) {
    if (pixels.Format() != PixelFormat::RGBA32) return pixels;
    const auto bytes = pixels.Bytes();
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
        // plain division gives 1. The span of three leaves the alpha itself as it was.
        for (std::uint8_t& channel : bytes.subspan(i, 3)) channel = (channel * bytes[i + 3] + 127) / 255;
    }
    return pixels;
}

void UploadAt(const Bitmap& pixels, IVec2 at) {
    const GlFormat layout = ToGl(pixels.Format());
    // By default GL expects rows to start at multiples of four bytes, and would step 4 bytes for
    // an Alpha8 row of 3. The setting stays in force, so UploadMipmaps, which runs after this,
    // relies on it too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, pixels.Size().x, pixels.Size().y, layout.channels, layout.type,
                    pixels.Bytes().data());
}

// A driver without a GPU would compile shaders to do this, which shows as a hitch.
void UploadMipmaps(Bitmap bitmap) {
    // The levels must go down to 1 by 1, or GL treats a texture with a mipmap filter as
    // incomplete. Each is halved from premultiplied pixels, so hidden colours of clear pixels do
    // not bleed in.
    for (int level = 1; bitmap.Size() != IVec2(1); ++level) {
        bitmap = bitmap.Halved();
        Define(level, bitmap.Size(), bitmap.Format(), bitmap.Bytes().data());
    }
}

}  // namespace

// The size and format are declared before `pixels`, so they are read from the bitmap before it is
// moved away.
Texture::Texture(Bitmap bitmap, bool mipmaps)
    : size(bitmap.Size()), format(bitmap.Format()), mipmaps(mipmaps), readable(true), pixels(std::move(bitmap)) {}

Texture::Texture(IVec2 size, PixelFormat format, bool mipmaps, std::function<Bitmap()> paint)
    : size(size), format(format), mipmaps(mipmaps), readable(false), paint(std::move(paint)) {}

Asset<Texture> Texture::FromFile(const std::filesystem::path& file) {
    IVec2 size{};
    int channels = 0;
    // This reads the header alone, which gives the size and format without decoding the picture.
    if (!stbi_info(file.c_str(), &size.x, &size.y, &channels)) return nullptr;
    const PixelFormat format = channels == STBI_grey || channels == STBI_rgb ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    auto texture = std::make_shared<Texture>(size, format, true, [=] {
        auto decoded = Bitmap::Decode(ReadFile(file).value_or(""));
        // The size was promised when the header was read, and the GPU's storage is allocated by
        // it. A picture that fails to decode or has another size is therefore replaced by a blank
        // one of the promised size.
        if (decoded && decoded->Size() == size) {
            return decoded->Format() == format ? std::move(*decoded) : decoded->Converted(format);
        }
        Console::Fault("the picture {} is damaged", file.string());
        return Bitmap(size, format);
    });
    texture->name = file.stem();
    return texture;
}

Asset<Texture> Texture::FromBytes(std::string_view encoded, bool readable) {
    auto decoded = Bitmap::Decode(encoded);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*decoded));
    texture->Apply(readable);
    return texture;
}

Asset<Texture> Texture::Blank(IVec2 size) {
    return std::make_shared<Texture>(size, PixelFormat::RGBA32, false, nullptr);
}

Asset<Texture> Texture::Solid(Color color) {
    Bitmap pixel({1, 1}, PixelFormat::RGBA32);
    pixel.SetPixel({0, 0}, color);
    return std::make_shared<Texture>(std::move(pixel));
}

Asset<Texture> Texture::White() {
    return Resources::Generated<Texture>("white", [] { return Solid(kWhite); });
}

void Texture::DropMipmaps() {
    mipmaps = false;
    // Forgetting the applied sampling makes the next Bind set a minifying filter that ignores the
    // mipmaps.
    appliedSampling.reset();
}

void Texture::RequireReadable() const {
    if (!readable) throw std::logic_error(fmt::format("the texture \"{}\" is not readable", name));
}

const Bitmap& Texture::Pixels() const {
    RequireReadable();
    return pixels;
}

Bitmap& Texture::EditPixels() {
    RequireReadable();
    return pixels;
}

void Texture::LoadRawData(std::span<const std::uint8_t> bytes) {
    const auto target = EditPixels().Bytes();
    // Surplus bytes are ignored. The new ones reach the GPU after Apply.
    if (bytes.size() < target.size()) throw std::length_error("too few bytes for the texture");
    std::ranges::copy(bytes.first(target.size()), target.begin());
}

void Texture::Resize(IVec2 newSize, PixelFormat newFormat, bool withMipmaps) {
    EditPixels() = Bitmap(newSize, newFormat);
    size = newSize;
    format = newFormat;
    mipmaps = withMipmaps;
    // The old storage has the old size and format, so the next Bind allocates a new object. That
    // starts with GL's default sampling, hence the reset below.
    gpu.Release();
    appliedSampling.reset();
    Apply();
}

void Texture::Apply(bool keepReadable) {
    // After Apply(false) a second call throws, since the pixels may already have gone.
    RequireReadable();
    readable = keepReadable;
    stale = true;
}

void Texture::Paste(Bitmap source, IVec2 at) {
    // UploadAt takes the GL layout from the patch, so the patch must have the texture's own
    // format. Patches go up in the order they were pasted, so later ones cover earlier ones.
    patches.push_back({source.Format() == format ? std::move(source) : source.Converted(format), at});
}

void Texture::Discard() {
    // Without this, the next Upload would paint the old picture again. `readable` is raised just
    // to let Resize through, then lowered so that the one pixel also leaves memory once uploaded.
    paint = nullptr;
    readable = true;
    Resize({1, 1}, PixelFormat::Alpha8, false);
    readable = false;
}

Bitmap Texture::ReadBack() const {
    if (!pixels.Bytes().empty()) return pixels;
    if (paint) return paint();
    if (!gpu.Exists()) return Bitmap(size, format);

    // OpenGL ES cannot read a texture's pixels directly, so it is drawn into a copy that serves as
    // a render target.
    Texture copy(size, PixelFormat::RGBA32);
    RenderTarget target;
    target.Bind(copy);
    DrawQueue().Cover(*Material::Create("Copy"), *this);
    return target.ReadPixels().Converted(format);
}

void Texture::Bind(int unit) const {
    // This has to be asked before gpu.Id() is called, to tell whether storage is still to be
    // allocated. Upload needs that storage, as glTexSubImage2D cannot create it.
    const bool isNew = !gpu.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.Id());
    if (isNew) Allocate(size, format);
    if (stale || !patches.empty()) Upload();
    if (appliedSampling != std::pair(filter, wrap)) ApplySampling();
}

unsigned Texture::BindAsTarget() {
    // These are cleared before Bind, which then allocates storage without uploading a picture over
    // it.
    readable = mipmaps = false;
    paint = nullptr;
    pixels = {};
    stale = false;
    if (!gpu.Exists()) Bind(0);
    return gpu.Id();
}

void Texture::Upload() const {
    if (paint) pixels = paint();
    if (std::exchange(stale, false) && !pixels.Bytes().empty()) {
        // A readable texture uploads a copy, so its pixels in memory keep their unmultiplied
        // colours; otherwise they are moved out, which spares the copy.
        Bitmap whole = Premultiplied(readable ? Bitmap(pixels) : std::move(pixels));
        UploadAt(whole, {0, 0});
        if (mipmaps) UploadMipmaps(std::move(whole));
    }
    for (auto& [patch, at] : std::exchange(patches, {})) UploadAt(Premultiplied(std::move(patch)), at);
    if (!readable) pixels = {};
}

void Texture::ApplySampling() const {
    const GLint magnify = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapped = filter == Filter::Point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // A mipmap filter on a texture without further levels would make it incomplete, and it would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? mipmapped : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    appliedSampling = {filter, wrap};
}

}  // namespace volleyn
