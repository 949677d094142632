/*
 * Runs one skeleton for a scene object: it builds the skeleton when first needed, advances the
 * animation state each frame, then poses and draws the result. Calls that play animations or
 * change skins and attachments go through EnsureLoaded, so they may come before Awake, while the
 * const getters and Render only use a skeleton that already exists. A name that is not found is
 * logged once and changes nothing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonDrawer.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation)
// Here, next to the component, so that any program able to load a skeleton from a template can read its data.
[[maybe_unused]] static const bool registeredLoader = (RegisterSkeletonDataLoader(), true);

namespace {
// Getters that return a string by reference need one that outlives the call when there is nothing
// to name.
const std::string kNoName;
}

void SkeletonAnimation::Awake() {
    EnsureLoaded();
}

void SkeletonAnimation::OnDestroy() {
    // A pooled instance lives again with this skeleton: its first use then starts over.
    startOver_ = skeleton_ != nullptr;
}

void SkeletonAnimation::Update() {
    if (!EnsureLoaded()) return;
    // Animation callbacks run inside this call, so an animation set by one is already posed below.
    state_.Update(Time::deltaTime() * timeScale);
    Pose();
}

void SkeletonAnimation::Render(Canvas2D& canvas) {
    if (!skeleton_ || color.a <= 0) return;
    // The interface draws it instead, in canvas units.
    if (auto* graphic = gameObject()->GetComponent<SkeletonGraphic>(); graphic && graphic->enabled()) return;
    SkeletonDrawer::Draw(canvas, *this, SkeletonToWorld());
}

bool SkeletonAnimation::IsReady() {
    return EnsureLoaded();
}

void SkeletonAnimation::SetSkeletonData(const std::string& path) {
    // Tracks go first, while the data their animations belong to is still held. The End callbacks
    // run here too and still see the old skeleton.
    state_.ClearTracks();
    skeleton_.reset();
    skeletonData = AssetRef<const SkeletonData>::Load(path);
    EnsureLoaded();
}

// A skeleton marked by OnDestroy is rewound, an existing one is kept, and a missing one is built
// if there is data. Without data the result is false, and the next call tries again.
bool SkeletonAnimation::EnsureLoaded() {
    if (startOver_ && skeleton_) {
        // Cleared before the work below: Begin calls SetSkin and SetAnimation, which come back
        // here, and a flag still set would restart without end.
        startOver_ = false;
        state_.ClearTracks();
        // The skin comes before the setup pose because the slots' setup colours depend on it.
        skeleton_->SetSkin(skeleton_->data().defaultSkin().name);
        skeleton_->SetToSetupPose();
        Begin();
    }
    startOver_ = false;
    if (skeleton_) return true;
    if (!skeletonData) return false;
    // Assigned before Begin for a similar reason: the nested call finds the skeleton and returns
    // true.
    skeleton_ = std::make_unique<Skeleton>(skeletonData.shared());
    Begin();
    return true;
}

// The skin is chosen before Pose so that the first pose takes its setup colours. Posing at once
// gives the bones their placements before the first Update. A wrong name is reported and leaves
// the default skin, or an empty track.
void SkeletonAnimation::Begin() {
    if (!initialSkin.empty()) SetSkin(initialSkin);
    if (!initialAnimation.empty()) SetAnimation(0, initialAnimation, loop);
    Pose();
}

void SkeletonAnimation::Pose() {
    // Apply changes the pose; the bones' placements follow only with the next call, and drawing
    // and FindBone rely on those.
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

std::string SkeletonAnimation::Label() const {
    std::string object = gameObject() ? gameObject()->name() : std::string("?");
    const std::string& path = skeletonData.path();
    return "SkeletonAnimation on \"" + object + "\" (" + (path.empty() ? "no data" : path) + ")";
}

void SkeletonAnimation::ReportOnce(const std::string& key, const std::string& message) {
    // insert succeeds only for a new key, so a wrong name asked for every frame logs a single
    // line. Keys carry a prefix, so a skin and an animation both called "Run" are reported
    // separately.
    if (reported_.insert(key).second) Log::Error(Label() + ": " + message);
}

const AnimationData* SkeletonAnimation::FindAnimation(const std::string& name) const {
    return skeleton_ ? skeleton_->data().FindAnimation(name) : nullptr;
}

bool SkeletonAnimation::ReadyOrReport() {
    if (EnsureLoaded()) return true;
    ReportOnce("not ready",
               skeletonData.path().empty()
                   ? "expected a skeletonData resource path; animations, skins and attachments are ignored"
                   : "expected skeleton data that loads (see the error above); animations, skins and "
                     "attachments are ignored");
    return false;
}

const AnimationData* SkeletonAnimation::AnimationOrReport(const std::string& name) {
    if (!ReadyOrReport()) return nullptr;
    const AnimationData* animation = skeleton_->data().FindAnimation(name);
    if (!animation)
        ReportOnce("animation:" + name, "expected the name of an animation (" +
                                            skeleton_->data().AnimationNames() + "), not \"" + name + "\"");
    return animation;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
    const AnimationData* animation = AnimationOrReport(name);
    return animation ? state_.SetAnimation(track, *animation, loopIt) : nullptr;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
    const AnimationData* animation = AnimationOrReport(name);
    return animation ? state_.AddAnimation(track, *animation, loopIt, delay) : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    state_.ClearTrack(track);
}
void SkeletonAnimation::ClearTracks() {
    state_.ClearTracks();
}

const std::string& SkeletonAnimation::CurrentAnimationName(int track) const {
    TrackEntryPtr entry = state_.GetCurrent(track);
    return entry ? entry->animationName() : kNoName;
}

bool SkeletonAnimation::SetMix(const std::string& from, const std::string& to, float seconds) {
    // Both names are looked up before the test, so two wrong ones are reported in one call.
    const AnimationData* a = AnimationOrReport(from);
    const AnimationData* b = AnimationOrReport(to);
    if (!a || !b) return false;
    state_.SetMix(*a, *b, seconds);
    return true;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    if (!ReadyOrReport()) return false;
    if (skeleton_->SetSkin(name)) return true;
    ReportOnce("skin:" + name,
               "expected the name of a skin (" + skeleton_->data().SkinNames() + "), not \"" + name + "\"");
    return false;
}

const std::string& SkeletonAnimation::skinName() const {
    return skeleton_ ? skeleton_->skin().name : kNoName;
}

int SkeletonAnimation::SlotIndex(const std::string& slot) {
    // Needs a skeleton, so the caller goes through ReadyOrReport first.
    int index = skeleton_->data().FindSlot(slot);
    if (index < 0)
        ReportOnce("slot:" + slot, "expected the name of a slot (" + skeleton_->data().SlotNames() +
                                       "), not \"" + slot + "\"");
    return index;
}

// What SetAttachment accepts for the slot: the active skin's names, then the default skin's.
std::string SkeletonAnimation::AttachmentNames(int slot) const {
    // The set sorts the names and merges those found in both skins: an active skin with hat and
    // cap over a default skin with hat gives "cap, hat".
    std::set<std::string> names;
    for (const SkinData* skin : {&skeleton_->skin(), &skeleton_->data().defaultSkin()})
        for (const auto& [name, attachment] : skin->attachments[slot]) names.insert(name);
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& name) {
    if (!ReadyOrReport()) return false;
    int index = SlotIndex(slot);
    if (index < 0) return false;
    if (skeleton_->SetAttachment(index, name)) return true;
    ReportOnce("attachment:" + slot + "/" + name, "expected an attachment of slot \"" + slot +
                                                      "\" in skin \"" + skeleton_->skin().name + "\" (" +
                                                      AttachmentNames(index) + "), not \"" + name + "\"");
    return false;
}

const std::string& SkeletonAnimation::AttachmentName(const std::string& slot) const {
    if (!skeleton_) return kNoName;
    int index = skeleton_->data().FindSlot(slot);
    return index < 0 ? kNoName : skeleton_->attachmentName(index);
}

const Bone* SkeletonAnimation::FindBone(const std::string& name) const {
    return skeleton_ ? skeleton_->FindBone(name) : nullptr;
}

Affine2 SkeletonAnimation::SkeletonToWorld() const {
    return transform()->LocalToWorld();
}

void SkeletonAnimation::CollectDrawItems(const Affine2& skeletonToTarget,
                                         std::vector<SkeletonDrawItem>& out) const {
    if (!skeleton_) return;
    // out may already hold other items, and only those added here take the tint: with 4 items
    // present, tinting starts at index 4.
    size_t first = out.size();
    skeleton_->CollectDrawItems(skeletonToTarget, out);
    if (color == Color::White()) return;
    for (size_t i = first; i < out.size(); ++i) {
        out[i].fill = out[i].fill * color;
        out[i].outline = out[i].outline * color;
    }
}

std::vector<SkeletonDrawItem> SkeletonAnimation::WorldDrawItems() const {
    std::vector<SkeletonDrawItem> items;
    CollectDrawItems(SkeletonToWorld(), items);
    return items;
}

}  // namespace engine
