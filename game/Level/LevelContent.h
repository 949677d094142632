#pragma once
// Root of every puzzle level: its win state, the four screen-edge walls that keep the ragdoll in view,
// the muting of the level's own sounds while sound is off, the hint, and the win sequence that ends the
// level. Every delay of the win runs on this component, so a level destroyed before its win screen is
// due never opens it.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"

namespace game {

class LevelContent : public engine::Component {
  public:
    // Template of the walls: its first four children are the left, right, upper and lower wall.
    static constexpr const char* WallPath = "ObjectWall";

    engine::Ref<engine::SkeletonAnimation> amin;  // the level's animated head, optional
    std::string aminheadOld;                      // looped while the level is played
    std::string aminheadNew;                      // looped once the level is won
    engine::Ref<engine::SceneObject> dragging;    // switched off with the win screen's arrival
    engine::Ref<engine::SceneObject> ObHint;
    // Dragging is allowed while this is true.
    bool blockPlay = true;
    std::vector<engine::Ref<engine::SceneObject>> winShows;
    std::vector<engine::Ref<engine::SceneObject>> winhides;
    engine::Ref<engine::SceneObject> leftWall, rightWall, upWall, downWall;

    bool IsWin() const { return isWin_; }
    // Puzzle levels are never lost; kept for the shared level interface.
    bool IsLose() const { return isLose_; }

    // Idempotent: the first call starts the win sequence.
    void Win();
    void HideHint();
    // Creates the walls when the template has none, and centres each on its screen edge.
    void SetWallPos();

    void OnEnable() override;
    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("amin", &LevelContent::amin);
        f.Field("aminheadOld", &LevelContent::aminheadOld);
        f.Field("aminheadNew", &LevelContent::aminheadNew);
        f.Field("dragging", &LevelContent::dragging);
        f.Field("ObHint", &LevelContent::ObHint);
        f.Field("blockPlay", &LevelContent::blockPlay);
        f.Field("winShows", &LevelContent::winShows);
        f.Field("winhides", &LevelContent::winhides);
        f.Field("leftWall", &LevelContent::leftWall);
        f.Field("rightWall", &LevelContent::rightWall);
        f.Field("upWall", &LevelContent::upWall);
        f.Field("downWall", &LevelContent::downWall);
    }

  private:
    void MuteAudioSources();
    bool CreateWalls();
    void ShowHideWin();
    engine::Sequence ShowOnOff(bool isShow);

    bool isWin_ = false;
    bool isLose_ = false;
};

}  // namespace game
