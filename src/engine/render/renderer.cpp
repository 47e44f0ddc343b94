#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>

#include "engine/render/shaders.h"
#include "engine/services/device.h"

namespace PL {
namespace {

/// As many as the margins between the pictures of an atlas allow at its full size. Any smaller, and they allow one
/// fewer.
constexpr int atlasLevels = 3;

/// With fewer texels than this to a pixel, the first reduced copy of an atlas would look soft.
constexpr float fewestTexelsForHalfSize = 1.5f;
/// A quad drawn across fewer texels than this, or with fewer to a pixel than the next, is stretched, as the middle of a
/// sliced picture is, and looks alike at any size.
constexpr float fewestTexelsForDetail = 16;
constexpr float fewestTexelsToAPixelForDetail = 0.25f;

int Pixels(float length) {
    return static_cast<int>(length);
}

/// OpenGL takes offsets into a buffer as pointers.
const void* BufferOffset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(Shading shading, bool textured) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShaderSource());
    AttachShader(program, GL_FRAGMENT_SHADER, FragmentShaderSource(shading, textured));
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader was refused: ") + log.data());
    }
    return program;
}

/// How many quarter steps of halving below its full size the atlas may be kept at for the quad to look sharp.
int MostReductionFor(const Texture& atlas, const Quad& quad) {
    const auto texelsToAPixel = [&](const Vertex& from, const Vertex& to) {
        const float texels = glm::length((to.uv - from.uv) * atlas.Size());
        const float density = texels / glm::length(to.position - from.position);
        return texels >= fewestTexelsForDetail && density >= fewestTexelsToAPixelForDetail
                   ? density
                   : std::numeric_limits<float>::infinity();
    };
    // The sampler goes by the direction in which the picture shrinks most.
    const float density = std::max(texelsToAPixel(quad[0], quad[1]), texelsToAPixel(quad[0], quad[3]));
    if (density >= fewestTexelsForHalfSize) {
        return Texture::mostReduction;
    }
    // Between full and half size, a copy is never drawn larger than it is kept.
    return static_cast<int>(std::clamp(std::floor(4 * std::log2(density)), 0.0f, Texture::mostReduction - 1.0f));
}

int LevelsOf(const Texture& texture, int reduction) {
    return !texture.decoder ? 1 : reduction == 0 ? atlasLevels : atlasLevels - 1;
}

void AllocateBoundTexture(const Texture& texture, glm::ivec2 size, int levels) {
    const bool alphaOnly = texture.format == PixelFormat::Alpha;
    glTexStorage2D(GL_TEXTURE_2D, levels, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.decoder ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (alphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

size_t LevelBytes(glm::ivec2 size, int level) {
    return size_t{4} * static_cast<size_t>(size.x >> level) * static_cast<size_t>(size.y >> level);
}

// A software driver would compile shaders of its own to make the reduced copies, which takes longer. They are made on
// the decoder's thread, since halving an atlas costs the first frame as much as uploading it.
std::vector<uint8_t> ReducedCopies(const uint8_t* pixels, glm::ivec2 size, int levels) {
    size_t bytes = 0;
    for (int level = 1; level < levels; ++level) {
        bytes += LevelBytes(size, level);
    }
    std::vector<uint8_t> reduced(bytes);
    uint8_t* to = reduced.data();
    for (int level = 0; level + 1 < levels; ++level) {
        HalveImage(pixels, static_cast<size_t>(size.x >> level), static_cast<size_t>(size.y >> level), to);
        pixels = std::exchange(to, to + LevelBytes(size, level + 1));
    }
    return reduced;
}

void UploadAtlas(const uint8_t* pixels, const uint8_t* reduced, glm::ivec2 size, int levels) {
    for (int level = 0; level < levels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x >> level, size.y >> level, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
        pixels = level == 0 ? reduced : pixels + LevelBytes(size, level);
    }
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The pixels of a texture that shows the whole of a pass at the resolution it is drawn at.
Vec2 ReducedSize(const DrawList::Pass& pass, Vec2 renderSize) {
    const Vec2 size = pass.shown.Size() * renderSize.x / pass.size.x;
    return {std::floor(size.x), std::floor(size.y)};
}

}  // namespace

Renderer::Renderer() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, effect)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
}

void Renderer::Draw(const DrawList& list, Vec2 windowSize, Vec2 renderSize, int samples) {
    if (samples <= 1 && multisampled.framebuffer != 0) {
        // Four samples of a tall window hold tens of megabytes, which go back once they are not needed.
        ReleaseMultisampled();
    }
    Prepare(list);
    const DrawList::Pass& screen = list.Passes().back();
    // A multisampled image resolves only into one of its own format, which the window's need not be.
    if (renderSize.x >= screen.size.x && samples <= 1) {
        screenImage.reset();
    } else {
        const Vec2 drawn = renderSize.x < screen.size.x ? ReducedSize(screen, renderSize) : windowSize;
        if (!screenImage || screenImage->Size() != drawn) {
            screenImage = std::make_shared<Texture>(Pixels(drawn.x), Pixels(drawn.y));
        }
        DrawToTexture(list, screen, *screenImage, samples);
    }

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const glm::ivec2 size = windowSize;
    glViewport(0, 0, size.x, size.y);
    Clear(screen.background);
    if (screenImage) {
        glBlitFramebuffer(0, 0, screenImage->width, screenImage->height, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    } else {
        DrawPass(list, screen, false);
    }
}

Bitmap Renderer::Capture(const DrawList& list, Vec2 size, int samples) {
    Prepare(list);
    const auto target = std::make_shared<Texture>(Pixels(size.x), Pixels(size.y));
    DrawToTexture(list, list.Passes().back(), *target, samples);

    Bitmap bitmap = {target->width, target->height, std::vector<uint8_t>(static_cast<size_t>(size.x * size.y) * 4)};
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GraphicsDescription Renderer::DescribeGraphics() {
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    GraphicsDescription graphics = {.name = text(GL_RENDERER), .vendor = text(GL_VENDOR), .version = text(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &graphics.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &graphics.renderTargetCount);
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    graphics.supportsComputeShaders = minorVersion >= 1;
    return graphics;
}

void Renderer::Prepare(const DrawList& list) {
    DropDeadTextures();
    const bool shrunk = list.Passes().back().size.x < drawnWidth;
    drawnWidth = list.Passes().back().size.x;
    atlasesDrawn.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const Texture* atlas = batch.material.texture; atlas != nullptr && atlas->decoder) {
            auto drawn = std::ranges::find(atlasesDrawn, atlas, &AtlasDrawn::first);
            if (drawn == atlasesDrawn.end()) {
                drawn = atlasesDrawn.insert(drawn, {atlas, Texture::mostReduction});
            }
            for (const Quad& quad : list.Quads().subspan(batch.firstQuad, batch.quadCount)) {
                if (drawn->second == 0) {
                    break;
                }
                drawn->second = std::min(drawn->second, MostReductionFor(*atlas, quad));
            }
        }
    }
    // All at once, so that new atlases are decoded side by side, and meanwhile the driver makes the programs that the
    // list draws with: else the first frame would make them only once the first atlas was there. Not the atlases'
    // room, though, which would hold them all twice at once, in the GPU and as decoded.
    bool decoding = false;
    for (const auto& [atlas, reduction] : atlasesDrawn) {
        decoding = Request(*atlas, reduction, shrunk) || decoding;
    }
    if (decoding) {
        for (const DrawList::Batch& batch : list.Batches()) {
            ProgramFor(batch.material);
        }
    }
    UploadQuads(list.Quads());
    for (const DrawList::Pass& pass : list.Passes()) {
        // A still camera, such as the shop's preview of a skin, would otherwise cost the software renderer a picture
        // of its own before every frame, which the frame then waits for.
        if (pass.target.texture != nullptr && !HoldsAlready(Register(*pass.target.texture), list, pass)) {
            DrawToTexture(list, pass, *pass.target.texture);
        }
    }
}

bool Renderer::HoldsAlready(GpuTexture& target, const DrawList& list, const DrawList::Pass& pass) const {
    const auto batches = list.Batches().subspan(pass.firstBatch, pass.batchCount);
    const uint32_t firstQuad = batches.empty() ? 0 : batches.front().firstQuad;
    const auto quads = list.Quads().subspan(
        firstQuad, batches.empty() ? 0 : batches.back().firstQuad + batches.back().quadCount - firstQuad);
    // What another camera drew may have changed under the same name.
    const bool drawsTargets = std::ranges::any_of(batches, [this](const DrawList::Batch& batch) {
        const auto found = textures.find(batch.material.texture);
        return found != textures.end() && found->second.framebuffer != 0;
    });
    DrawnPass& drawn = target.drawn;
    const bool same = target.name != 0 && !drawsTargets && drawn.shown == pass.shown &&
                      drawn.background == pass.background && drawn.quads.size() == quads.size() &&
                      std::ranges::equal(drawn.batches, batches,
                                         [&](const DrawList::Batch& a, const DrawList::Batch& b) {
                                             return a.material == b.material && a.quadCount == b.quadCount &&
                                                    a.firstQuad == b.firstQuad - firstQuad;
                                         }) &&
                      (quads.empty() || std::memcmp(drawn.quads.data(), quads.data(), quads.size_bytes()) == 0);
    if (!same) {
        drawn = {pass.shown, pass.background, {batches.begin(), batches.end()}, {quads.begin(), quads.end()}};
        for (DrawList::Batch& batch : drawn.batches) {
            batch.firstQuad -= firstQuad;
        }
    }
    return same;
}

// The quads' buffer keeps its room while the lists fit in it: a driver that keeps buffers in main memory would
// otherwise take a block of a new size at every frame, and leave the heap full of holes that fit no later one.
void Renderer::UploadQuads(std::span<const Quad> quads) {
    if (quads.size() > indexedQuads) {
        indexedQuads = std::bit_ceil(quads.size());
        std::vector<uint32_t> indexes;
        for (uint32_t first = 0; first < indexedQuads * 4; first += 4) {
            indexes.insert(indexes.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indexes).size_bytes()), indexes.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexedQuads * sizeof(Quad)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data());
}

void Renderer::DrawToTexture(const DrawList& list, const DrawList::Pass& pass, const Texture& target, int samples) {
    GpuTexture& gpu = Bind(target);
    if (gpu.framebuffer == 0) {
        glGenFramebuffers(1, &gpu.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.name, 0);
    }
    const glm::ivec2 size{target.width, target.height};
    const GLuint drawn = MultisampledFor(gpu.framebuffer, size, samples);
    glViewport(0, 0, size.x, size.y);
    Clear(pass.background);
    DrawPass(list, pass, true);
    if (drawn != gpu.framebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    }
}

GLuint Renderer::MultisampledFor(GLuint target, glm::ivec2 size, int samples) {
    samples = std::min(samples, mostSamples);
    if (samples <= 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        return target;
    }
    Multisampled& image = multisampled;
    if (image.size != size || image.samples != samples) {
        ReleaseMultisampled();
        image = {.size = size, .samples = samples};
        glGenRenderbuffers(1, &image.colour);
        glBindRenderbuffer(GL_RENDERBUFFER, image.colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &image.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, image.colour);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
    return image.framebuffer;
}

void Renderer::ReleaseMultisampled() {
    glDeleteFramebuffers(1, &multisampled.framebuffer);
    glDeleteRenderbuffers(1, &multisampled.colour);
    multisampled = {};
}

void Renderer::DrawPass(const DrawList& list, const DrawList::Pass& pass, bool topRowFirst) {
    const float up = topRowFirst ? -1 : 1;
    const Program* current = nullptr;
    for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
        if (const Program& program = ProgramFor(batch.material); &program != current) {
            current = &program;
            glUseProgram(program.name);
            const Vec2 scale = 2.0f / pass.shown.Size();
            const Vec2 offset = -1.0f - pass.shown.min * scale;
            glUniform4f(program.toClip, scale.x, up * scale.y, offset.x, up * offset.y);
        }
        if (const Texture* texture = batch.material.texture) {
            const GpuTexture& gpu = Bind(*texture);
            // What the GPU holds of a texture may end above its lowest row, and the texels are counted on the rows that
            // it holds.
            const float heldRows = texture->decoder ? texture->Size().y : static_cast<float>(gpu.rows);
            glUniform2f(current->imageSize, texture->Size().x, heldRows);
            glUniform2f(current->uvScale, 1, texture->Size().y / heldRows);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                       BufferOffset(sizeof(uint32_t) * 6 * batch.firstQuad));
    }
}

bool Renderer::Request(const Texture& texture, int mostReduction, bool shrunk) {
    GpuTexture& gpu = Register(texture);
    const bool isNew = gpu.name == 0 && !gpu.decoded.valid();
    // Art that needs more than it has goes to its full size at once, and back only when the window shrinks, so that
    // art which swells for a moment is decoded once and not again and again.
    const int reduction = isNew || (shrunk && mostReduction > gpu.reduction) ? mostReduction
                          : mostReduction < gpu.reduction                    ? 0
                                                                             : gpu.reduction;
    if (reduction != gpu.reduction) {
        gpu.decoded = {};
        glDeleteTextures(1, &gpu.name);
        gpu.name = 0;
    }
    gpu.reduction = reduction;
    if (gpu.name == 0 && !gpu.decoded.valid()) {
        // By value, since the texture may die before its decoding ends.
        gpu.decoded = std::async(std::launch::async, [decoder = texture.decoder, reduction,
                                                      size = ReducedSize({texture.width, texture.height}, reduction),
                                                      levels = LevelsOf(texture, reduction)] {
            DecodedAtlas decoded{.pixels = decoder(reduction)};
            decoded.reduced = ReducedCopies(decoded.pixels.get(), size, levels);
            return decoded;
        });
        return true;
    }
    return false;
}

Renderer::GpuTexture& Renderer::Register(const Texture& texture) {
    const auto [entry, isNew] = textures.try_emplace(&texture);
    if (isNew) {
        entry->second.source = texture.weak_from_this();
    }
    return entry->second;
}

Renderer::GpuTexture& Renderer::Bind(const Texture& texture) {
    GpuTexture& gpu = Register(texture);
    // The empty rows below what is written to a texture, such as the glyphs' atlas, are held only once they fill.
    const int rows =
        texture.decoder || texture.Pixels().empty()
            ? texture.height
            : std::min(texture.height, static_cast<int>(std::bit_ceil(static_cast<unsigned>(texture.PixelRows()))));
    if (gpu.name != 0 && rows > gpu.rows) {
        glDeleteTextures(1, &gpu.name);
        gpu.name = 0;
        gpu.version = 0;
    }
    if (gpu.name == 0) {
        Allocate(gpu, texture, rows);
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.name);
    }
    if (gpu.decoded.valid()) {
        const DecodedAtlas decoded = gpu.decoded.get();
        UploadAtlas(decoded.pixels.get(), decoded.reduced.data(),
                    ReducedSize({texture.width, texture.height}, gpu.reduction), LevelsOf(texture, gpu.reduction));
    } else if (gpu.version != texture.Version()) {
        gpu.version = texture.Version();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.PixelRows(),
                        texture.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().data());
    }
    return gpu;
}

void Renderer::Allocate(GpuTexture& gpu, const Texture& texture, int rows) {
    glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    gpu.rows = rows;
    AllocateBoundTexture(
        texture,
        texture.decoder ? ReducedSize({texture.width, texture.height}, gpu.reduction) : glm::ivec2{texture.width, rows},
        LevelsOf(texture, gpu.reduction));
}

const Renderer::Program& Renderer::ProgramFor(const Material& material) {
    const bool textured = material.texture != nullptr;
    Program& program = programs[{material.shading, textured}];
    if (program.name == 0) {
        program.name = LinkProgram(material.shading, textured);
        program.toClip = glGetUniformLocation(program.name, "toClip");
        program.imageSize = glGetUniformLocation(program.name, "imageSize");
        program.uvScale = glGetUniformLocation(program.name, "uvScale");
    }
    return program;
}

void Renderer::DropDeadTextures() {
    const size_t erased = std::erase_if(textures, [](const auto& entry) {
        const GpuTexture& gpu = entry.second;
        if (!gpu.source.expired()) {
            return false;
        }
        glDeleteFramebuffers(1, &gpu.framebuffer);
        glDeleteTextures(1, &gpu.name);
        return true;
    });
    // A new texture may take a dead one's address, and so look like it in what was drawn with it.
    if (erased > 0) {
        for (auto& [texture, gpu] : textures) {
            gpu.drawn = {};
        }
    }
}

}  // namespace PL
