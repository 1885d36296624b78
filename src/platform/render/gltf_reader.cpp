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

namespace platform::gltf {

namespace {

// Models may be read on a thread of their own (see platform/app/read_ahead.h).
unsigned NextSerial() {
    static std::atomic<unsigned> serial{0};
    return ++serial;
}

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

// Reads one attribute or index stream as floats or integers, checking every bound on the way.
class Streams {
public:
    explicit Streams(const tinygltf::Model& file) : file_(file) {}

    // `count` vectors of `width` floats; false (with `error`) when the accessor is not that.
    bool Floats(int accessorIndex, int width, std::vector<float>& out, std::string& error) const {
        const tinygltf::Accessor* a = Accessor(accessorIndex, error);
        if (!a) return false;
        int type = width == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
        if (a->type != type || a->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            error = "accessor " + std::to_string(accessorIndex) + " is not a float vector of " + std::to_string(width);
            return false;
        }
        const unsigned char* base = nullptr;
        size_t stride = 0;
        if (!Span(*a, static_cast<size_t>(width) * 4, base, stride, error)) return false;
        out.resize(a->count * static_cast<size_t>(width));
        for (size_t i = 0; i < a->count; ++i)
            std::memcpy(&out[i * static_cast<size_t>(width)], base + i * stride, static_cast<size_t>(width) * 4);
        return true;
    }

    bool Indices(int accessorIndex, std::vector<std::uint32_t>& out, std::string& error) const {
        const tinygltf::Accessor* a = Accessor(accessorIndex, error);
        if (!a) return false;
        size_t size = a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                      : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                      : a->componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                                   : 0;
        if (a->type != TINYGLTF_TYPE_SCALAR || size == 0) {
            error = "accessor " + std::to_string(accessorIndex) + " is not an index list";
            return false;
        }
        const unsigned char* base = nullptr;
        size_t stride = 0;
        if (!Span(*a, size, base, stride, error)) return false;
        out.resize(a->count);
        for (size_t i = 0; i < a->count; ++i) {
            const unsigned char* p = base + i * stride;
            if (size == 1) out[i] = *p;
            else if (size == 2) out[i] = static_cast<std::uint32_t>(p[0] | (p[1] << 8));
            else std::memcpy(&out[i], p, 4);
        }
        return true;
    }

    size_t Count(int accessorIndex) const {
        return accessorIndex >= 0 && static_cast<size_t>(accessorIndex) < file_.accessors.size()
                   ? file_.accessors[static_cast<size_t>(accessorIndex)].count
                   : 0;
    }

private:
    const tinygltf::Accessor* Accessor(int index, std::string& error) const {
        if (index < 0 || static_cast<size_t>(index) >= file_.accessors.size()) {
            error = "accessor " + std::to_string(index) + " does not exist";
            return nullptr;
        }
        return &file_.accessors[static_cast<size_t>(index)];
    }

    // Where an accessor's elements start and how far apart they are, all inside the buffer.
    bool Span(const tinygltf::Accessor& a, size_t elementSize, const unsigned char*& base, size_t& stride,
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
        stride = view.byteStride ? view.byteStride : elementSize;
        size_t start = view.byteOffset + a.byteOffset;
        size_t need = a.count == 0 ? 0 : stride * (a.count - 1) + elementSize;
        if (a.byteOffset + need > view.byteLength || start + need > data.size()) {
            error = "an accessor runs past the end of its buffer";
            return false;
        }
        base = data.data() + start;
        return true;
    }

    const tinygltf::Model& file_;
};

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
    out.transparent = m.alphaMode == "BLEND";
    const std::vector<double>& e = m.emissiveFactor;
    if (e.size() == 3) {
        float strength = 1;
        auto ext = m.extensions.find("KHR_materials_emissive_strength");
        if (ext != m.extensions.end()) strength = ExtraNumber(ext->second, "emissiveStrength", 1);
        out.emission = {static_cast<float>(e[0]) * strength, static_cast<float>(e[1]) * strength,
                        static_cast<float>(e[2]) * strength, 1};
    }
    return out;
}

// One primitive appended to the mesh: the file's right-handed frame mirrored into the game's.
bool AppendPrimitive(const Streams& streams, const tinygltf::Primitive& p, int materialCount, ModelMesh& mesh,
                     std::string& error) {
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) {
        error = "a primitive is not made of triangles";
        return false;
    }
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> positions, normals, uv, uv2;
    if (attribute("POSITION") < 0 || attribute("NORMAL") < 0) {
        error = "a primitive has no positions or normals";
        return false;
    }
    if (!streams.Floats(attribute("POSITION"), 3, positions, error) ||
        !streams.Floats(attribute("NORMAL"), 3, normals, error))
        return false;
    size_t count = positions.size() / 3;
    if (normals.size() / 3 != count) {
        error = "a primitive has fewer normals than positions";
        return false;
    }
    if (attribute("TEXCOORD_0") >= 0 && !streams.Floats(attribute("TEXCOORD_0"), 2, uv, error)) return false;
    if (attribute("TEXCOORD_1") >= 0 && !streams.Floats(attribute("TEXCOORD_1"), 2, uv2, error)) return false;
    if ((!uv.empty() && uv.size() / 2 != count) || (!uv2.empty() && uv2.size() / 2 != count)) {
        error = "a primitive has texture coordinates for other vertices than its positions";
        return false;
    }
    std::vector<std::uint32_t> indices;
    if (p.indices >= 0) {
        if (!streams.Indices(p.indices, indices, error)) return false;
    } else {
        for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint32_t>(i));
    }
    if (indices.size() % 3 != 0) {
        error = "a primitive's index count is not a multiple of three";
        return false;
    }
    if (p.material >= materialCount) {
        error = "a primitive names material " + std::to_string(p.material) + ", which does not exist";
        return false;
    }

    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        ModelVertex v;
        v.position = {positions[i * 3], positions[i * 3 + 1], -positions[i * 3 + 2]};
        v.normal = {normals[i * 3], normals[i * 3 + 1], -normals[i * 3 + 2]};
        if (!uv.empty()) v.uv = {uv[i * 2], uv[i * 2 + 1]};
        if (!uv2.empty()) v.uv2 = {uv2[i * 2], uv2[i * 2 + 1]};
        mesh.vertices.push_back(v);
    }
    ModelPart part;
    part.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
    part.indexCount = static_cast<std::uint32_t>(indices.size());
    part.material = p.material < 0 ? 0 : p.material;
    for (size_t t = 0; t < indices.size(); t += 3) {
        for (size_t k : {size_t{0}, size_t{2}, size_t{1}}) {  // mirrored: turned round
            if (indices[t + k] >= count) {
                error = "a primitive's index points past its vertices";
                return false;
            }
            mesh.indices.push_back(first + indices[t + k]);
        }
    }
    mesh.parts.push_back(part);
    return true;
}

}  // namespace

std::unique_ptr<Model> ReadBinary(const std::vector<unsigned char>& bytes, std::string& error) {
    tinygltf::TinyGLTF reader;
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
    if (model->materials.empty()) {
        model->materials.emplace_back();
        model->materials.back().name = "default";
    }
    Streams streams(file);
    for (const tinygltf::Mesh& m : file.meshes) {
        ModelMesh mesh;
        mesh.name = m.name;
        mesh.serial = NextSerial();
        // Room for every primitive at once: meshes are kept, so no slack from growing.
        size_t vertices = 0, indices = 0;
        for (const tinygltf::Primitive& p : m.primitives) {
            auto position = p.attributes.find("POSITION");
            size_t count = position == p.attributes.end() ? 0 : streams.Count(position->second);
            vertices += count;
            indices += p.indices >= 0 ? streams.Count(p.indices) : count;
        }
        // A damaged file may claim any count: never more than its bytes could hold (a position
        // takes 12 of them, an index at least one); the streams check each count when read.
        mesh.vertices.reserve(std::min(vertices, bytes.size() / 12));
        mesh.indices.reserve(std::min(indices, bytes.size()));
        for (const tinygltf::Primitive& p : m.primitives)
            if (!AppendPrimitive(streams, p, static_cast<int>(model->materials.size()), mesh, error)) {
                error = "mesh '" + m.name + "': " + error;
                return nullptr;
            }
        if (mesh.vertices.empty()) continue;
        Vec3 lo = mesh.vertices.front().position, hi = lo;
        for (const ModelVertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        mesh.bounds = Bounds::FromMinMax(lo, hi);
        mesh.lightmap = ExtraString(m.extras, "lightmap");
        mesh.lightmapScale = ExtraNumber(m.extras, "lightmapScale", 1);
        mesh.occlusionMap = ExtraString(m.extras, "occlusionMap");
        for (const ModelPart& part : mesh.parts)
            mesh.seeThrough = mesh.seeThrough || model->materials[static_cast<size_t>(part.material)].transparent;
        model->meshes.push_back(std::move(mesh));
    }
    return model;
}

}  // namespace platform::gltf
