/*
 * Exercises the component that lets designers set up tweens as data: restarting and pausing by id,
 * autoplay, fading through a registered resolver, and reading from JSON. A component holds the
 * settings and makes its tween from them, on autoplay or on a restart. Linear easing is used in
 * the timed tests, so the expected values are plain fractions of the duration.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"

using namespace engine;

namespace {

// Adds a half-second scale from 0 to 1 that waits for a restart. The fields are set before the
// next frame runs, so the component sees the finished settings; a caller can still change them
// through the returned pointer.
TweenAnimation* AddPopIn(SceneObject* o, const std::string& id) {
    auto* a = o->AddComponent<TweenAnimation>();
    a->id = id;
    a->kind = TweenKind::Scale;
    a->useFrom = true;
    a->from = {0, 0, 0};
    a->to = {1, 1, 1};
    a->duration = 0.5f;
    a->ease = Ease::Linear;
    a->autoplay = false;
    return a;
}

TEST_F(TweenTest, RestartByIdReachesTheObjectAndItsChildrenWithThatIdOnly) {
    SceneObject* popup = h.Create("popup");
    SceneObject* button = h.Create("button", popup->transform());
    SceneObject* hidden = h.Create("hidden", popup->transform());
    hidden->SetActive(false);
    AddPopIn(popup, "Display");
    AddPopIn(button, "Display");
    AddPopIn(hidden, "Display");
    // Shares the button with a "Display" tween. If the id were ignored, this one would pull the
    // scale towards 3 and raise the count below to 4.
    AddPopIn(button, "Out")->to = {3, 3, 3};
    h.Step();
    EXPECT_EQ(button->transform()->localScale(), Vec3(1, 1, 1));  // no autoplay

    // The three are the popup, the button and the hidden child: inactive objects are reached too,
    // and their tweens advance as well.
    EXPECT_EQ(TweenAnimation::RestartById(popup, "Display"), 3);
    h.Advance(0.25f);
    // 0.25 s of a 0.5 s linear tween is half way.
    EXPECT_EQ(popup->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(button->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(hidden->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    h.Advance(0.5f);
    EXPECT_EQ(button->transform()->localScale(), Vec3(1, 1, 1));

    // Killed on completion, made again by the next restart.
    button->transform()->SetLocalScale({});
    // The search goes down from the given object only, so the popup's tween with the same id is
    // not restarted.
    EXPECT_EQ(TweenAnimation::RestartById(button, "Display"), 1);
    h.Advance(0.25f);
    EXPECT_EQ(button->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(TweenAnimation::PauseById(button, "Display"), 1);
    // Twice the tween's duration passes, so a tween that was still running would have reached 1.
    h.Advance(1);
    EXPECT_EQ(button->transform()->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(TweenAnimation::RestartById(nullptr, "Display"), 0);
}

TEST_F(TweenTest, AutoplayRelativeMoveWithLoops) {
    SceneObject* o = h.Create("float");
    o->transform()->SetPosition({1, 1, 0});
    auto* a = o->AddComponent<TweenAnimation>();
    a->kind = TweenKind::Move;
    a->to = {0, 2, 0};
    a->relative = true;
    a->duration = 1;
    a->ease = Ease::Linear;
    a->loops = -1;
    a->loopType = LoopType::Yoyo;
    a->autoKill = false;
    h.Advance(1.5f);
    // The relative target is (1, 1, 0) + (0, 2, 0) = (1, 3, 0), reached after 1 s. The second loop
    // runs backwards, and half way through it y is 2 again.
    EXPECT_EQ(o->transform()->position(), Vec3(1, 2, 0));
    // A handle of its own, because the component is gone once the object has been destroyed. It
    // can still be asked, and reports that the endless tween ended with its target.
    Tween tween = a->tween();
    EXPECT_TRUE(tween.IsPlaying());
    h.scene().Destroy(o);
    h.Step();
    EXPECT_FALSE(tween.IsActive());
}

// A component of another module, with an alpha it lets designer tweens fade.
class Glow : public Component {
  public:
    float alpha = 1;
};

TEST_F(TweenTest, KindsFromOtherModulesComeThroughTheirResolvers) {
    SceneObject* o = h.Create("glow");
    auto* fade = o->AddComponent<TweenAnimation>();
    fade->kind = TweenKind::Fade;
    fade->toValue = 0;
    fade->duration = 1;
    fade->ease = Ease::Linear;
    // Autoplay finds neither a resolver for Fade nor a component to fade, and this is logged
    // rather than fatal.
    h.Step();
    EXPECT_TRUE(h.log().Contains("expected a component that offers Fade, found none"));

    TweenTargets::Add<float>(TweenKind::Fade, [](SceneObject& target) -> TweenAccess<float> {
        auto* g = target.GetComponent<Glow>();
        // An empty access tells the caller that this object has nothing to fade.
        if (!g) return {};
        return {[g] { return g->alpha; }, [g](float v) { g->alpha = v; }, g};
    });
    auto* glow = o->AddComponent<Glow>();
    // The target is looked up again on a restart, so the attempt that failed earlier does no
    // lasting harm.
    fade->Restart();
    h.Advance(0.25f);
    // Fading from 1 to 0 over 1 s leaves 0.75 after a quarter of it.
    EXPECT_FLOAT_EQ(glow->alpha, 0.75f);
}

// Reads template JSON the way the loader does, collecting the errors.
class JsonReader : public ReadContext {
  public:
    std::vector<std::string> errors;
    void Error(const std::string& expected) override { errors.push_back(path_ + ": " + expected); }
    void PushPath(std::string_view key) override { path_ += "/" + std::string(key); }
    // Cuts the last key off again, so "/curve/keys" becomes "/curve". Every pop needs a push
    // before it: on an empty path rfind finds no slash and erase throws.
    void PopPath() override { path_.erase(path_.rfind('/')); }
    // The templates read here hold no object references, so nothing has to be resolved later.
    void DeferReference(const std::string&, std::function<void(SceneObject*)>) override {}

  private:
    std::string path_;
};

TEST_F(TweenTest, TweenAnimationReadsFromATemplate) {
    const ComponentType* type = TypeRegistry::Find("TweenAnimation");
    ASSERT_NE(type, nullptr);
    SceneObject* o = h.Create("button");
    o->SetActive(false);
    // The cast holds because the type was looked up under this class's registered name.
    auto* a = static_cast<TweenAnimation*>(TypeRegistry::AddTo(*o, *type));
    JsonReader reader;
    Json json = Json::parse(R"({"type": "TweenAnimation", "id": "In", "kind": "LocalMove", "to": [0, 120],
        "duration": 0.3, "ease": "OutBack", "loopType": "Yoyo", "loops": 2, "autoKill": false,
        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}]}})");
    EXPECT_TRUE(type->ReadObject(a, json, reader));
    EXPECT_TRUE(reader.errors.empty());
    EXPECT_EQ(a->id, "In");
    EXPECT_EQ(a->kind, TweenKind::LocalMove);
    // Two numbers are enough for a vector; z stays 0.
    EXPECT_EQ(a->to, Vec3(0, 120, 0));
    EXPECT_EQ(a->ease, Ease::OutBack);
    EXPECT_EQ(a->loopType, LoopType::Yoyo);
    ASSERT_EQ(a->curve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(a->curve.keys[1].inTangent, 2);

    EXPECT_FALSE(type->ReadObject(a, Json::parse(R"({"ease": "Bouncy", "kind": "Spin"})"), reader));
    // Both bad names are reported, so reading goes on after the first error. The same reader had
    // no errors after the first template, so these two come from this one.
    ASSERT_EQ(reader.errors.size(), 2u);
    EXPECT_NE(reader.errors[0].find("/ease: one of Linear, InQuad"), std::string::npos) << reader.errors[0];
}

}  // namespace
