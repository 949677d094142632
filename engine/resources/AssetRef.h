#pragma once
// A field holding an asset by resource path: the JSON value is the path (or null), the asset is loaded
// when the field is read, and the path is kept so the field writes back as it was read.
#include <memory>
#include <string>

#include "engine/reflect/FieldCodec.h"
#include "engine/resources/Resources.h"

namespace engine {

template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    AssetRef(std::string path, std::shared_ptr<T> asset) : path_(std::move(path)), asset_(std::move(asset)) {}
    // Loads through the cache; a missing asset leaves the reference empty after one error line.
    static AssetRef Load(std::string path) {
        auto asset = Resources::Load<T>(path);
        return AssetRef(std::move(path), std::move(asset));
    }

    const std::string& path() const { return path_; }
    T* get() const { return asset_.get(); }
    const std::shared_ptr<T>& shared() const { return asset_; }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }

  private:
    std::string path_;
    std::shared_ptr<T> asset_;
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static bool Read(const Json& j, AssetRef<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) return ctx.Error("a resource path (a string) or null"), false;
        std::string path = j.get<std::string>();
        std::string error;
        auto asset = Resources::TryLoad<T>(path, error);
        out = AssetRef<T>(path, asset);
        if (!asset) return ctx.Error(error), false;
        return true;
    }
    static Json Write(const AssetRef<T>& v, WriteContext&) {
        return v.path().empty() ? Json() : Json(v.path());
    }
};

}  // namespace engine
