#pragma once
// Resources addressed by path without extension: "Level/lv12" is <assets>/Level/lv12.json. Each asset type
// registers a loader with the extensions it reads; loaded assets (and failures) are cached by type and path.
//
//   Resources::RegisterLoader<Sprite>({".json", ".png"}, [](const ResourceFile& file, std::string& error) {
//       ... return a std::shared_ptr<Sprite>, or set error (what was expected) and return null ...
//   });
//   std::shared_ptr<Sprite> s = Resources::Load<Sprite>("Shop/Icon/3");
//
// Plain records with Describe load from JSON without a loader of their own. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct ResourceFile {
    std::string resourcePath;  // "Level/lv12"
    std::string path;          // the file on disk
    std::string name;          // "Level/lv12.json", for messages
};

class Resources {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const ResourceFile& file, std::string& error)>;

    // Folder that resource paths are relative to: the last SetAssetsRoot, else $RAGFLING_ASSETS, else the
    // build's assets folder. Changing it empties the cache.
    static const std::string& AssetsRoot();
    static void SetAssetsRoot(std::string root);

    // Resource paths come from data files: they must stay inside the assets folder.
    static bool IsSafePath(std::string_view resourcePath);
    // The file of a resource with one of the extensions (the first that exists), or nothing with the reason.
    static bool Find(const std::string& resourcePath, const std::vector<std::string>& extensions,
                     ResourceFile& out, std::string& error);
    // Reads and parses a JSON file; on failure error says where and what was expected.
    static bool ReadJson(const ResourceFile& file, Json& out, std::string& error);

    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(typeid(T), std::move(extensions),
                       [loader = std::move(loader)](const ResourceFile& file, std::string& error) {
                           return std::shared_ptr<const void>(loader(file, error));
                       });
    }

    // The asset, or null after one error line naming the path (a failure is remembered: asking again gives
    // null without another line).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& resourcePath) {
        EnsureRecordLoader<T>();
        return Cast<T>(LoadErased(typeid(T), resourcePath, nullptr));
    }
    // As Load, but quiet: on failure `error` says what was expected, for callers that report it themselves.
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& resourcePath, std::string& error) {
        EnsureRecordLoader<T>();
        return Cast<T>(LoadErased(typeid(T), resourcePath, &error));
    }

    static void ClearCache();

  private:
    using ErasedLoader = std::function<std::shared_ptr<const void>(const ResourceFile&, std::string&)>;
    // Assets are stored const; T may be const (shared, read-only assets such as clips) or not.
    template <class T>
    static std::shared_ptr<T> Cast(std::shared_ptr<const void> asset) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(std::move(asset)));
    }
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static bool HasLoader(std::type_index type);
    static std::shared_ptr<const void> LoadErased(std::type_index type, const std::string& resourcePath,
                                                  std::string* quietError);
    static bool ReadRecord(const ResourceFile& file, const RecordType& type, void* fields,
                           std::string& error);

    template <class T>
    static void EnsureRecordLoader() {
        using R = std::remove_const_t<T>;
        if constexpr (Describable<R> && !std::is_base_of_v<Component, R>) {
            if (HasLoader(typeid(R))) return;
            RegisterLoader<R>({".json"}, [](const ResourceFile& file, std::string& error) {
                auto record = std::make_shared<R>();
                return ReadRecord(file, RecordTypeOf<R>(), record.get(), error) ? record
                                                                                : std::shared_ptr<R>();
            });
        }
    }
};

}  // namespace engine
