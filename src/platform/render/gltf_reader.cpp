// glTF binary files through tinygltf; see gltf_reader.h. Pictures are never read from the
// file (materials name their maps in extras), so tinygltf's own image loading is left out.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include "platform/render/gltf_reader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

namespace platform::gltf {

namespace {

// Models may be read on a thread of their own (see platform/app/read_ahead.h).
unsigned NextSerial() {
    // Atomic so that two threads reading models at once get different numbers. Counting starts at
    // 1, which leaves 0 free to mean no serial.
    static std::atomic<unsigned> serial{0};
    return ++serial;
}

// A key that is absent, or that holds something other than a string, gives an empty string rather
// than an error, so extras stay optional.
std::string ExtraString(const tinygltf::Value& extras, const char* key) {
    if (!extras.IsObject() || !extras.Has(key)) return "";
    const tinygltf::Value& v = extras.Get(key);
    return v.IsString() ? v.Get<std::string>() : "";
}

float ExtraNumber(const tinygltf::Value& extras, const char* key, float fallback) {
    if (!extras.IsObject() || !extras.Has(key)) return fallback;
    const tinygltf::Value& v = extras.Get(key);
    return v.IsNumber() ? static_cast<float>(v.GetNumberAsDouble()) : fallback;
}

using Stream = PrimitiveSource::Stream;

// Each stream's bytes, from its first element (null where the stream is absent).
struct StreamBytes {
    const unsigned char *position = nullptr, *normal = nullptr, *uv = nullptr, *uv2 = nullptr, *index = nullptr;
};

// Finds attribute and index streams in the file's buffers, checking every bound on the way.
class Streams {
public:
    // Only a reference is kept, and the pointers from Bytes lead into the model's buffers, so the
    // model must outlive both this object and those pointers.
    explicit Streams(const tinygltf::Model& file) : file_(file) {}

    // A stream of float vectors of `width`; false (with `error`) when the accessor is not that.
    bool Floats(int accessorIndex, int width, Stream& out, int& buffer, std::string& error) const {
        const tinygltf::Accessor* a = Accessor(accessorIndex, error);
        if (!a) return false;
        int type = width == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
        if (a->type != type || a->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            error = "accessor " + std::to_string(accessorIndex) + " is not a float vector of " + std::to_string(width);
            return false;
        }
        // Four bytes per float: a vector of 3 has elements of 12 bytes, a vector of 2 has elements
        // of 8. `buffer` receives the index of the buffer the stream lies in.
        return Span(*a, static_cast<std::uint32_t>(width) * 4, out, buffer, error);
    }

    bool Indices(int accessorIndex, Stream& out, int& buffer, std::string& error) const {
        const tinygltf::Accessor* a = Accessor(accessorIndex, error);
        if (!a) return false;
        // Size 0 stands for a component type that cannot be an index, and is refused together with
        // non-scalar accessors just below.
        std::uint32_t size = a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                             : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                             : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                                          : 0;
        if (a->type != TINYGLTF_TYPE_SCALAR || size == 0) {
            error = "accessor " + std::to_string(accessorIndex) + " is not an index list";
            return false;
        }
        return Span(*a, size, out, buffer, error);
    }

    size_t Count(int accessorIndex) const {
        return accessorIndex >= 0 && static_cast<size_t>(accessorIndex) < file_.accessors.size()
                   ? file_.accessors[static_cast<size_t>(accessorIndex)].count
                   : 0;
    }

    // Where a stream found in `buffer` starts in memory.
    const unsigned char* Bytes(const Stream& s, int buffer) const {
        // The count is tested first because an absent stream has buffer -1, which must not be used
        // to index the buffer list.
        return s.count == 0 ? nullptr : file_.buffers[static_cast<size_t>(buffer)].data.data() + s.offset;
    }

private:
    const tinygltf::Accessor* Accessor(int index, std::string& error) const {
        if (index < 0 || static_cast<size_t>(index) >= file_.accessors.size()) {
            error = "accessor " + std::to_string(index) + " does not exist";
            return nullptr;
        }
        return &file_.accessors[static_cast<size_t>(index)];
    }

    // Where an accessor's elements lie in their buffer, all inside it.
    bool Span(const tinygltf::Accessor& a, std::uint32_t elementSize, Stream& out, int& buffer,
              std::string& error) const {
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= file_.bufferViews.size()) {
            error = "an accessor has no buffer view";
            return false;
        }
        const tinygltf::BufferView& view = file_.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= file_.buffers.size()) {
            error = "a buffer view has no buffer";
            return false;
        }
        const std::vector<unsigned char>& data = file_.buffers[static_cast<size_t>(view.buffer)].data;
        // A view without a stride is tightly packed, so elements then follow each other at their
        // own size.
        size_t stride = view.byteStride ? view.byteStride : elementSize;
        size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a whole stride: 10 positions of 12 bytes
        // at stride 32 take 32 * 9 + 12 = 300 bytes, not 320. Zero elements are handled apart
        // because count - 1 would wrap round.
        size_t need = a.count == 0 ? 0 : stride * (a.count - 1) + elementSize;
        // The stream must end inside its view as well as inside the buffer. Count and stride are
        // also held to 32 bits, the width they are stored with below.
        if (a.count > UINT32_MAX || stride > UINT32_MAX || a.byteOffset + need > view.byteLength ||
            start + need > data.size()) {
            error = "an accessor runs past the end of its buffer";
            return false;
        }
        // The offset counts from the start of the buffer, not of the view. The non-zero element
        // size is what later marks the stream as present, even when it has no elements.
        out = {start, static_cast<std::uint32_t>(a.count), static_cast<std::uint32_t>(stride), elementSize};
        buffer = view.buffer;
        return true;
    }

    const tinygltf::Model& file_;
};

// Stirs bytes into a fingerprint, eight at a time: reading a mesh again must find exactly the
// bytes it was first read from, and this runs over every one of them each time.
void Stir(std::uint64_t& hash, const unsigned char* bytes, std::uint64_t size) {
    // Whole words go first, then the leftover bytes: 12 bytes make one word and four single steps.
    // With size 0 neither loop runs, so the null pointer of an absent stream is not read.
    std::uint64_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        // Multiplying carries changes only towards the high bits; the shift folds them back so
        // that they also affect the low ones.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    hash ^= size;
}

// CheckPrimitive and ReadGeometry both call this and compare the results, so the order of the
// streams and the bytes covered must stay the same for both. Chaining one hash through all five
// streams makes their order count.
std::uint64_t Fingerprint(const PrimitiveSource& s, const StreamBytes& b) {
    std::uint64_t hash = 14695981039346656037ull;
    Stir(hash, b.position, s.position.bytes());
    Stir(hash, b.normal, s.normal.bytes());
    Stir(hash, b.uv, s.uv.bytes());
    Stir(hash, b.uv2, s.uv2.bytes());
    Stir(hash, b.index, s.index.bytes());
    return hash;
}

Vec2 ReadVec2(const unsigned char* base, const Stream& s, size_t i) {
    float f[2];
    // Copied rather than read through a float pointer, since a stream's offset and stride need not
    // be aligned for floats. Stepping by the stride passes over whatever is interleaved with this
    // attribute.
    std::memcpy(f, base + i * s.stride, sizeof f);
    return {f[0], f[1]};
}

// The file's right-handed frame mirrored into the game's: z turned round.
Vec3 ReadMirrored(const unsigned char* base, const Stream& s, size_t i) {
    float f[3];
    std::memcpy(f, base + i * s.stride, sizeof f);
    return {f[0], f[1], -f[2]};
}

std::uint32_t ReadIndex(const unsigned char* base, const Stream& s, size_t i) {
    const unsigned char* p = base + i * s.stride;
    if (s.size == 1) return *p;
    // glTF stores numbers with the low byte first: the bytes 0x34 0x12 give 0x1234.
    if (s.size == 2) return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Checks one primitive's streams and, given `out`, appends its triangles there, each turned
// round (the frame is mirrored). `used` becomes the lowest and highest vertex its triangles use.
bool Decode(const PrimitiveSource& s, const StreamBytes& b, MeshGeometry* out, std::uint32_t (&used)[2],
            std::string& error) {
    // Runs in two ways. CheckPrimitive passes no `out`, to validate the indices and find the used
    // range; Describe and ReadGeometry pass one, to append the geometry. The positions' count is
    // the vertex count the other attributes must match.
    size_t count = s.position.count;
    if (s.normal.count != count) {
        error = "a primitive has fewer normals than positions";
        return false;
    }
    if ((s.uv.size && s.uv.count != count) || (s.uv2.size && s.uv2.count != count)) {
        error = "a primitive has texture coordinates for other vertices than its positions";
        return false;
    }
    bool indexed = s.index.size != 0;
    // Without an index stream the vertices are taken in file order, three to a triangle, so the
    // vertex count plays the part of the index count.
    size_t indices = indexed ? s.index.count : count;
    if (indices % 3 != 0) {
        error = "a primitive's index count is not a multiple of three";
        return false;
    }
    // Indices in the file start from 0 in each primitive, but all primitives of a mesh share one
    // vertex list. When 24 vertices are already there, this primitive's index 5 is stored as 29.
    auto first = static_cast<std::uint32_t>(out ? out->vertices.size() : 0);
    if (out) {
        out->vertices.resize(first + count);
        ModelVertex* v = out->vertices.data() + first;
        for (size_t i = 0; i < count; ++i, ++v) {
            v->position = ReadMirrored(b.position, s.position, i);
            v->normal = ReadMirrored(b.normal, s.normal, i);
            if (s.uv.size) v->uv = ReadVec2(b.uv, s.uv, i);
            if (s.uv2.size) v->uv2 = ReadVec2(b.uv2, s.uv2, i);
        }
    }
    // Starts as an inverted range so that the first index sets both ends. A primitive without
    // triangles leaves it inverted, which is why Describe looks at the index count before using
    // it.
    used[0] = UINT32_MAX;
    used[1] = 0;
    size_t start = out ? out->indices.size() : 0;
    if (out) out->indices.resize(start + indices);
    for (size_t t = 0; t < indices; t += 3) {
        // Mirroring z reverses the winding, so the last two corners are swapped to restore it:
        // corners 0, 1, 2 are written as 0, 2, 1. Without this, back-face culling would hide the
        // wrong sides.
        for (size_t k : {t, t + 2, t + 1}) {
            std::uint32_t index = indexed ? ReadIndex(b.index, s.index, k) : static_cast<std::uint32_t>(k);
            // Compared with this primitive's own vertex count, before `first` is added; afterwards
            // an index too large could land on a vertex of another primitive.
            if (index >= count) {
                if (out) out->indices.resize(start);
                error = "a primitive's index points past its vertices";
                return false;
            }
            used[0] = std::min(used[0], index);
            used[1] = std::max(used[1], index);
            if (out) out->indices[start++] = first + index;
        }
    }
    return true;
}

// Where the binary chunk's bytes start in a glTF binary file, or 0 if it has none.
size_t BinaryChunkStart(const std::vector<unsigned char>& bytes) {
    auto u32 = [&](size_t at) {
        std::uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    if (bytes.size() < 20 || std::memcmp(bytes.data(), "glTF", 4) != 0) return 0;
    // The 12-byte file header and the 8-byte header of the JSON chunk make 20, and the JSON's
    // length stands at byte 12. With 1000 bytes of JSON, the next chunk's header is at 1020 and
    // its data at 1028.
    size_t chunk = 20 + static_cast<size_t>(u32(12));
    // A chunk header is its length and then its type, so the tag is 4 bytes in. Since data can
    // start no earlier than byte 28, a result of 0 is free to mean none.
    if (chunk + 8 > bytes.size() || std::memcmp(bytes.data() + chunk + 4, "BIN\0", 4) != 0) return 0;
    return chunk + 8;
}

ModelMaterial ReadMaterial(const tinygltf::Material& m) {
    ModelMaterial out;
    out.name = m.name;
    const std::vector<double>& f = m.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4)
        out.baseColor = {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                         static_cast<float>(f[3])};
    out.baseColorMap = ExtraString(m.extras, "baseColorMap");
    out.specular = ExtraNumber(m.extras, "specular", 0);
    out.emissive = ExtraNumber(m.extras, "emissive", 0);
    // Only BLEND counts as transparent; a MASK material is treated like an opaque one.
    out.transparent = m.alphaMode == "BLEND";
    const std::vector<double>& e = m.emissiveFactor;
    if (e.size() == 3) {
        float strength = 1;
        auto ext = m.extensions.find("KHR_materials_emissive_strength");
        // An extension's value is an object like extras, so the same lookup serves, with strength
        // 1 when the number is absent.
        if (ext != m.extensions.end()) strength = ExtraNumber(ext->second, "emissiveStrength", 1);
        // The strength scales the colour and may lift it above 1: a factor of 0.5 with strength 4
        // gives 2. Alpha is not scaled.
        out.emission = {static_cast<float>(e[0]) * strength, static_cast<float>(e[1]) * strength,
                        static_cast<float>(e[2]) * strength, 1};
    }
    return out;
}

// One primitive of a mesh as the file holds it, checked: where its streams lie in memory
// (`bytes`, for decoding now) and in which buffers.
struct Primitive {
    PrimitiveSource source;
    // These point into the tinygltf model's own buffers, so they hold only while that model
    // exists; `source` is the part that outlives it.
    StreamBytes bytes;
    std::uint32_t used[2] = {};  // the lowest and highest vertex its triangles use
    int buffers[5] = {-1, -1, -1, -1, -1};  // position, normal, uv, uv2, index
};

bool CheckPrimitive(const Streams& streams, const tinygltf::Primitive& p, int materialCount, Primitive& out,
                    std::string& error) {
    // Mode -1 is a primitive that names no mode, which glTF defines as triangles.
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) {
        error = "a primitive is not made of triangles";
        return false;
    }
    // Gives the accessor's index, or -1 when the primitive lacks the attribute, which lets the
    // optional texture coordinates be skipped below.
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    if (attribute("POSITION") < 0 || attribute("NORMAL") < 0) {
        error = "a primitive has no positions or normals";
        return false;
    }
    PrimitiveSource& s = out.source;
    if (!streams.Floats(attribute("POSITION"), 3, s.position, out.buffers[0], error) ||
        !streams.Floats(attribute("NORMAL"), 3, s.normal, out.buffers[1], error))
        return false;
    if (attribute("TEXCOORD_0") >= 0 && !streams.Floats(attribute("TEXCOORD_0"), 2, s.uv, out.buffers[2], error))
        return false;
    if (attribute("TEXCOORD_1") >= 0 && !streams.Floats(attribute("TEXCOORD_1"), 2, s.uv2, out.buffers[3], error))
        return false;
    if (p.indices >= 0 && !streams.Indices(p.indices, s.index, out.buffers[4], error)) return false;
    // The count includes the default material ReadBinary adds to a file without any. A negative
    // index means no material and passes; Describe turns it into 0.
    if (p.material >= materialCount) {
        error = "a primitive names material " + std::to_string(p.material) + ", which does not exist";
        return false;
    }
    out.bytes = {streams.Bytes(s.position, out.buffers[0]), streams.Bytes(s.normal, out.buffers[1]),
                 streams.Bytes(s.uv, out.buffers[2]), streams.Bytes(s.uv2, out.buffers[3]),
                 streams.Bytes(s.index, out.buffers[4])};
    // A trial run without output: it tests each index and fills `used`, so a bad primitive is
    // refused before any of the mesh is described.
    if (!Decode(s, out.bytes, nullptr, out.used, error)) return false;
    // Taken over the bytes just checked, so that ReadGeometry can tell later whether the file
    // still holds the same ones.
    s.fingerprint = Fingerprint(s, out.bytes);
    return true;
}

// The mesh's parts, counts, bounds and sources from its checked primitives. Where every stream
// lies in the file's binary chunk (from byte `binary`, 0 for none), the triangles are left in
// the file until they are asked for; otherwise they are decoded now and kept.
void Describe(const std::vector<tinygltf::Primitive>& file, const std::vector<Primitive>& primitives, size_t binary,
              ModelMesh& mesh) {
    // Starts from whether the file has a binary chunk at all, and turns false for good once one
    // stream is found in another buffer.
    bool inBinaryChunk = binary > 0;
    Vec3 lo(0), hi(0);
    for (size_t i = 0; i < primitives.size(); ++i) {
        const Primitive& p = primitives[i];
        ModelPart part;
        // The parts' index ranges follow one another: primitives of 36 and 12 indices start at 0
        // and 36, for 48 in total. Decode appends in the same order, so the ranges fit the decoded
        // geometry.
        part.firstIndex = mesh.indexCount;
        part.indexCount = static_cast<std::uint32_t>(p.source.index.size ? p.source.index.count : p.source.position.count);
        part.material = file[i].material < 0 ? 0 : file[i].material;
        // For an empty part `used` is still inverted and would give a nonsense range. Otherwise,
        // after 100 earlier vertices, a part using 4 to 9 starts at 104 and spans 6.
        if (part.indexCount > 0) {
            part.firstVertex = mesh.vertexCount + p.used[0];
            part.vertexCount = p.used[1] - p.used[0] + 1;
        }
        mesh.parts.push_back(part);
        for (std::uint32_t v = 0; v < p.source.position.count; ++v) {
            Vec3 at = ReadMirrored(p.bytes.position, p.source.position, v);
            // True only for the mesh's very first vertex, which replaces the zero starting
            // corners; otherwise the bounds would be stretched to include the origin.
            bool first = mesh.vertexCount == 0 && v == 0;
            lo = first ? at : glm::min(lo, at);
            hi = first ? at : glm::max(hi, at);
        }
        mesh.vertexCount += p.source.position.count;
        mesh.indexCount += part.indexCount;
        // A copy, because the offsets are about to be counted from the start of the file, while
        // the fallback below still decodes with the primitives' own.
        PrimitiveSource source = p.source;
        PrimitiveSource::Stream* streams[5] = {&source.position, &source.normal, &source.uv, &source.uv2,
                                               &source.index};
        for (int k = 0; k < 5; ++k) {
            if (streams[k]->size == 0) continue;
            // Only buffer 0 can be the binary chunk. Absent streams were skipped above, so their
            // buffer of -1 does not spoil the test.
            inBinaryChunk = inBinaryChunk && p.buffers[k] == 0;
            // From buffer to file position: offset 64 in a chunk whose data starts at 1028 becomes
            // 1092, which ReadGeometry can seek to directly.
            streams[k]->offset += binary;
        }
        mesh.sources.push_back(source);
    }
    mesh.bounds = Bounds::FromMinMax(lo, hi);
    if (inBinaryChunk) return;
    // The file offsets mean nothing for data outside the chunk. The empty list is also how
    // ReadGeometry recognises a mesh it cannot read again.
    mesh.sources.clear();
    MeshGeometry geometry;
    geometry.vertices.reserve(mesh.vertexCount);
    geometry.indices.reserve(mesh.indexCount);
    std::string unused;
    std::uint32_t used[2];
    // The result, the range and the message are dropped because CheckPrimitive has already passed
    // the same bytes through the same checks.
    for (const Primitive& p : primitives) Decode(p.source, p.bytes, &geometry, used, unused);
    mesh.kept = std::make_shared<const MeshGeometry>(std::move(geometry));
}

}  // namespace

std::unique_ptr<Model> ReadBinary(const std::vector<unsigned char>& bytes, std::string& error) {
    tinygltf::TinyGLTF reader;
    // The loader reports success without decoding anything, so a file that lists images still
    // loads.
    reader.SetImageLoader(
        [](tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
            return true;  // pictures are not read from model files
        },
        nullptr);
    tinygltf::Model file;
    std::string err, warn;
    if (bytes.empty() || !reader.LoadBinaryFromMemory(&file, &err, &warn, bytes.data(),
                                                       static_cast<unsigned int>(bytes.size()))) {
        error = "not a readable glTF binary file" + (err.empty() ? std::string() : " (" + err + ")");
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return nullptr;
    }
    auto model = std::make_unique<Model>();
    for (const tinygltf::Material& m : file.materials) model->materials.push_back(ReadMaterial(m));
    // Guarantees that material 0 exists, since parts that name no material are given index 0.
    if (model->materials.empty()) {
        model->materials.emplace_back();
        model->materials.back().name = "default";
    }
    Streams streams(file);
    // In a binary file, a first buffer without a uri is the one held in the binary chunk. In other
    // cases 0 makes Describe decode the triangles at once.
    size_t binary = !file.buffers.empty() && file.buffers[0].uri.empty() ? BinaryChunkStart(bytes) : 0;
    for (const tinygltf::Mesh& m : file.meshes) {
        ModelMesh mesh;
        mesh.name = m.name;
        mesh.serial = NextSerial();
        std::vector<Primitive> primitives(m.primitives.size());
        // All primitives are checked before the mesh is described, and one bad primitive gives up
        // the whole model, with the mesh's name put in front of the reason.
        for (size_t i = 0; i < m.primitives.size(); ++i)
            if (!CheckPrimitive(streams, m.primitives[i], static_cast<int>(model->materials.size()), primitives[i],
                                error)) {
                error = "mesh '" + m.name + "': " + error;
                return nullptr;
            }
        Describe(m.primitives, primitives, binary, mesh);
        // Meshes without vertices are dropped, so a position in the model's list can differ from
        // the mesh's position in the file. Their serial is used up all the same.
        if (mesh.vertexCount == 0) continue;
        mesh.lightmap = ExtraString(m.extras, "lightmap");
        mesh.lightmapScale = ExtraNumber(m.extras, "lightmapScale", 1);
        mesh.occlusionMap = ExtraString(m.extras, "occlusionMap");
        // One part with a transparent material is enough to mark the whole mesh. The index is in
        // range because CheckPrimitive tested it and Describe replaced negatives by 0.
        for (const ModelPart& part : mesh.parts)
            mesh.seeThrough = mesh.seeThrough || model->materials[static_cast<size_t>(part.material)].transparent;
        model->meshes.push_back(std::move(mesh));
    }
    return model;
}

// Reads again what Describe left in the file, adding to whatever `out` holds. Its contents count
// only when this returns true: a failure at a later primitive leaves the earlier ones in place.
bool ReadGeometry(const std::string& absolutePath, const ModelMesh& mesh, MeshGeometry& out, std::string& error) {
    std::ifstream in(absolutePath, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return false;
    }
    if (mesh.sources.empty()) {
        error = "its triangles are not in the file's binary chunk";
        return false;
    }
    out.vertices.reserve(mesh.vertexCount);
    out.indices.reserve(mesh.indexCount);
    // Reused from primitive to primitive to spare allocations; the pointers to them are set afresh
    // for each, as resizing may move the bytes.
    std::vector<unsigned char> held[5];
    for (const PrimitiveSource& source : mesh.sources) {
        const Stream* streams[5] = {&source.position, &source.normal, &source.uv, &source.uv2, &source.index};
        const unsigned char* at[5] = {};
        for (int i = 0; i < 5; ++i) {
            held[i].resize(static_cast<size_t>(streams[i]->bytes()));
            // An absent stream keeps a null pointer here, just as it had when the fingerprint was
            // first taken.
            if (held[i].empty()) continue;
            in.seekg(static_cast<std::streamoff>(streams[i]->offset));
            in.read(reinterpret_cast<char*>(held[i].data()), static_cast<std::streamsize>(held[i].size()));
            if (!in) {
                error = "the file is shorter than it was";
                return false;
            }
            at[i] = held[i].data();
        }
        StreamBytes bytes{at[0], at[1], at[2], at[3], at[4]};
        // Compared before decoding, so nothing from changed bytes is added and the counts and
        // ranges worked out at load still fit the triangles.
        if (Fingerprint(source, bytes) != source.fingerprint) {
            error = "its bytes in the file have changed";
            return false;
        }
        std::uint32_t used[2];
        // Each held block begins at its stream's first element, as the pointers from Streams did,
        // so Decode works on it unchanged.
        if (!Decode(source, bytes, &out, used, error)) return false;
    }
    return true;
}

}  // namespace platform::gltf
