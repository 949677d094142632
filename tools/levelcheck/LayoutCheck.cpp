/*
 * A level is loaded once for each screen shape and searched for faults of placement, each returned
 * as a line tagged with the shape's name. Layout first sorts the colliders into solids and
 * hazards, then checks them against each other, the camera's view and the HUD while the level
 * stands as loaded. Only after that does it let the level run, to see whether it wins by itself,
 * whether loose bodies fall and what the stickman touches. The order matters, because running the
 * level moves the very things the first checks measure.
 */
#include "tools/levelcheck/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Trap/MoveTrap/MoveObj.h"
#include "tools/levelcheck/HudCover.h"
#include "tools/levelcheck/LevelScan.h"
#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {
namespace {

// Pieces drawn past the widest screen on purpose (an arm out of the wall, a road running off) reach this far.
constexpr float MeantOffScreen = 3.5f;
// A HUD element grazing a body by a few pixels covers nothing a finger or an eye needs.
constexpr float HudSlackPixels = 6;
// Compared whole with the name of the level's own child, so a floor under a new name is treated as
// an ordinary solid until it is added here.
const char* const FloorNames[] = {"Floor", "FloorR", "PitBed", "PoolBed"};
// The tag has to be on the collider's own object; a tag on its parent does not make it a hazard.
const char* const HazardTags[] = {"Trap", "Die", "Heo", "Fire"};

bool IsHazard(const engine::SceneObject& o) {
    return std::any_of(std::begin(HazardTags), std::end(HazardTags),
                       [&](const char* t) { return o.CompareTag(t); });
}

bool IsFloor(const std::string& piece) {
    return std::any_of(std::begin(FloorNames), std::end(FloorNames),
                       [&](const char* n) { return piece == n; });
}

// How far two rectangles run into each other along each axis (negative: apart).
engine::Vec2 Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Spans 0 to 2 and 1.5 to 3 give 0.5, spans 0 to 1 and 3 to 4 give -2, and edges that just
    // touch give 0. Two rectangles share ground only when both axes are positive, so callers test
    // both.
    return {std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()),
            std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin())};
}

// Good for one run: Faults adds to the lists and moves the world on, so a second call would start
// from filled lists and a level already played. The world, the level and the shape are held by
// reference and must outlive it.
class Layout {
  public:
    Layout(LevelWorld& world, game::LevelContent& level, const ScreenShape& shape,
           std::vector<HudElement> hud)
        : world_(world),
          level_(level),
          root_(*level.transform()),
          shape_(shape),
          view_(world.View()),
          hud_(std::move(hud)) {}

    std::vector<std::string> Faults() {
        // Fills the lists of solids and hazards that the next checks read.
        Gather();
        PiecesRunIntoEachOther();
        PiecesInsideTheView();
        FloorSpansTheView();
        NothingUnderTheHud();
        // Taken before the level runs, as the heights to compare with afterwards.
        const std::map<std::string, float> before = LooseHeights();
        world_.harness().Advance(1);
        if (level_.IsWin()) Fault("the level is won before the player touches it");
        for (const auto& [path, y] : LooseHeights()) {
            auto was = before.find(path);
            // Only a fall counts, as a rise makes the difference negative. A body that was not
            // there at the start has no earlier height and is passed over.
            if (was != before.end() && was->second - y > LayoutCheck::Drop)
                Fault(path + " falls before the player acts");
        }
        HeTouchesOnlyHisFloor();
        return faults_;
    }

  private:
    struct Piece {
        // Not owned; it stays good only while the loaded level keeps the collider.
        engine::Collider2D* collider;
        // Parts with the same piece name are never tested against each other, so two children of
        // the root that share a name count as one piece.
        std::string piece;  // the level's own child it belongs to
        std::string name;
    };

    void Fault(const std::string& text) { faults_.push_back(std::string("[") + shape_.name + "] " + text); }

    // The level's own child that holds `t` ("Shelf2", "Prefabs/Hazards/Fire" shows as its object name).
    std::string PieceOf(const engine::Transform& t) const {
        // Climbs until the parent is the root: from a Post inside Shelf2 it stops at Shelf2. The
        // root itself, or anything outside it, climbs to the top and gives an empty name.
        const engine::Transform* at = &t;
        while (at->parent() && at->parent() != &root_) at = at->parent();
        return at->parent() == &root_ ? at->gameObject()->name() : std::string();
    }
    std::string Describe(const Piece& p) const {
        return p.piece == p.name ? p.piece : p.piece + "/" + p.name;
    }

    bool IsWall(const engine::SceneObject* o) const {
        // A wall the level does not set is null and skipped; parts hung below a wall count as the
        // wall.
        for (const engine::SceneObject* wall :
             {level_.leftWall.get(), level_.rightWall.get(), level_.upWall.get(), level_.downWall.get()})
            if (wall && (o == wall || o->transform()->IsChildOf(wall->transform()))) return true;
        return false;
    }

    void Gather() {
        for (engine::Collider2D* c : root_.gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
            engine::SceneObject* o = c->gameObject();
            if (!c->inWorld() || IsWall(o) || o->CompareTag("Player")) continue;
            Piece p{c, PieceOf(*o->transform()), o->name()};
            // Hazards are taken before the test for stillness, so moving ones and triggers are
            // listed too.
            if (IsHazard(*o)) {
                hazards_.push_back(p);
                continue;
            }
            engine::RigidBody2D* body = c->attachedRigidbody();
            const bool still = body == nullptr || body->bodyType() == engine::BodyType::Static;
            // Loose bodies go into neither list; they are looked at through LevelScan, for the HUD
            // and for falling.
            if (still && !c->isTrigger()) solids_.push_back(p);
        }
    }

    // A shelf through the flames, a ledge run into a wall: solid pieces are placed clear of hazards and of
    // each other (resting on one another is fine; the floor holds everything).
    void PiecesRunIntoEachOther() {
        for (size_t i = 0; i < solids_.size(); ++i) {
            const Piece& s = solids_[i];
            // A post holds its saw or blade by design.
            if (s.name == "Post") continue;
            for (const Piece& h : hazards_) {
                if (h.piece == s.piece) continue;
                // Bounds are upright boxes, so a tilted piece is judged by the box around it, and
                // may be named although its drawn shape stays clear.
                const engine::Vec2 o = Overlap(s.collider->bounds(), h.collider->bounds());
                if (o.x > LayoutCheck::Slack && o.y > LayoutCheck::Slack)
                    Fault(Describe(s) + " runs into the hazard " + Describe(h));
            }
            // Placed after the hazard loop on purpose: a floor is still tested against hazards and
            // is excused only from the test against other solids.
            if (IsFloor(s.piece)) continue;
            // Starting past i names each pair of colliders once.
            for (size_t j = i + 1; j < solids_.size(); ++j) {
                const Piece& t = solids_[j];
                if (t.piece == s.piece || IsFloor(t.piece) || t.name == "Post") continue;
                const engine::Vec2 o = Overlap(s.collider->bounds(), t.collider->bounds());
                if (o.x > LayoutCheck::Slack && o.y > LayoutCheck::Slack)
                    Fault(Describe(s) + " runs into " + Describe(t));
            }
        }
    }

    // Cut by an edge: sticks out past it, yet stops short of where pieces run off on purpose.
    bool Cut(const engine::Rect& r) const {
        const float s = LayoutCheck::Slack;
        auto side = [&](float inner, float outer, float edge, bool low) {
            const float out = low ? edge - inner : inner - edge;
            // The reach is measured from world x 0, not from the edge. In a view from -3 to 3, a
            // left end at -3.4 sticks out by 0.4 and is a cut if that exceeds Slack, while one at
            // -4 lies beyond 3.5 and passes as meant.
            return out > s && std::fabs(outer) < MeantOffScreen;
        };
        // At the top there is no such allowance, and the bottom edge is not tested.
        return side(r.xMin(), r.xMin(), view_.xMin(), true) ||
               side(r.xMax(), r.xMax(), view_.xMax(), false) || r.yMax() > view_.yMax() + s;
    }

    // A gliding blade comes in from the edge and goes back out: where it starts is no cut.
    bool Moves(const std::string& piece) const {
        const engine::Transform* t = root_.Find(piece);
        // One MoveObj anywhere under the piece excuses the whole piece from the edge checks.
        return t && !t->gameObject()->GetComponentsInChildren<game::MoveObj>(true).empty();
    }

    void PiecesInsideTheView() {
        // Hazards are measured by their colliders here and, if they have sprites, by their drawing
        // below, so one hazard can give two lines.
        for (const Piece& h : hazards_)
            if (!Moves(h.piece) && Cut(h.collider->bounds()))
                Fault("the hazard " + Describe(h) + " is cut by the screen's edge");
        for (engine::SpriteRenderer* sprite :
             root_.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
            const engine::Transform& t = *sprite->gameObject()->transform();
            const std::string piece = PieceOf(t);
            // These may run past the edges; an empty name means the sprite does not hang below one
            // of the level's own children.
            if (piece.empty() || piece == "Backdrop" || piece == "Drag" || IsFloor(piece) || Moves(piece))
                continue;
            const engine::Vec3 scale = t.lossyScale();
            const engine::Vec2 size = sprite->drawnSize();
            const float a = t.rotation() * 3.14159265f / 180;
            // The upright box around the turned sprite: a 2 by 1 sprite at 90 degrees becomes 1
            // wide and 2 high. The absolute values also take care of mirrored sprites, whose scale
            // is negative.
            const float w =
                std::fabs(size.x * scale.x * std::cos(a)) + std::fabs(size.y * scale.y * std::sin(a));
            const float h =
                std::fabs(size.x * scale.x * std::sin(a)) + std::fabs(size.y * scale.y * std::cos(a));
            const engine::Vec3 at = t.position();
            // The object's position is taken as the middle of the drawing.
            if (Cut({at.x - w / 2, at.y - h / 2, w, h}))
                Fault(piece + "/" + sprite->gameObject()->name() + " is cut by the screen's edge");
        }
    }

    // Solid ground (or a hazard sunk in it) at the bottom of the view from one side to the other.
    void FloorSpansTheView() {
        const float y = view_.yMin() + 0.05f;
        // NAN stands for no open gap, since every number is a possible x.
        float gapFrom = NAN;
        // One probe every 0.1 along a line just above the bottom edge; a gap narrower than that
        // can fall between two probes.
        for (float x = view_.xMin() + 0.02f; x < view_.xMax(); x += 0.1f) {
            bool held = false;
            for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({x, y}))
                if (!IsWall(c->gameObject()) && (!c->isTrigger() || IsHazard(*c->gameObject()))) held = true;
            if (!held && std::isnan(gapFrom)) gapFrom = x;
            // A gap closes at the first probe that finds ground, or at the last probe before the
            // right edge, so one running off the screen is reported too.
            if ((held || x + 0.1f >= view_.xMax()) && !std::isnan(gapFrom)) {
                char text[96];
                std::snprintf(text, sizeof text, "no floor from x %.1f to %.1f", gapFrom, x);
                Fault(text);
                gapFrom = NAN;
            }
        }
    }

    engine::Rect OnScreen(const engine::Rect& world) const {
        const engine::Vec2 a = world_.ToScreen({world.xMin(), world.yMin()});
        const engine::Vec2 b = world_.ToScreen({world.xMax(), world.yMax()});
        // Sorting the two corners keeps width and height positive whichever way the screen axes
        // run, as Overlap needs.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }

    // Bodies a finger may press and hazards the player must see lie clear of every HUD element.
    void NothingUnderTheHud() {
        std::vector<std::pair<std::string, engine::Rect>> things;
        for (const Piece& h : hazards_) things.push_back({"the hazard " + Describe(h), h.collider->bounds()});
        const LevelScan scan = LevelScan::Of(level_);
        // Both the stickman's parts and the loose bodies are looked up again by path, because the
        // scan gives paths and the check needs their colliders.
        for (const auto* list : {&scan.parts, &scan.loose})
            for (const ScannedBody& body : *list) {
                const engine::Transform* t = root_.Find(body.path);
                if (t == nullptr) continue;
                for (engine::Collider2D* c : t->gameObject()->GetComponents<engine::Collider2D>())
                    if (c->inWorld() && !c->isTrigger()) things.push_back({body.path, c->bounds()});
            }
        // With no HUD elements, as after a scene that did not read, this check finds nothing.
        for (const HudElement& element : hud_)
            for (const auto& [what, bounds] : things) {
                const engine::Vec2 o = Overlap(OnScreen(bounds), element.rect);
                // Both axes must pass the slack: an overlap 40 pixels wide and 5 high is let go,
                // one of 40 by 7 is a fault.
                if (o.x > HudSlackPixels && o.y > HudSlackPixels)
                    Fault("the " + element.name + " covers " + what);
            }
    }

    std::map<std::string, float> LooseHeights() const {
        std::map<std::string, float> heights;
        // Scans anew on each call, so the call after the run sees the new positions; the path is
        // the key that joins the two.
        for (const ScannedBody& body : LevelScan::Of(level_).loose) {
            // Bombs a dropper lets go of fall by design.
            if (body.path.find("Spawn/") != std::string::npos) continue;
            heights[body.path] = body.at.y;
        }
        return heights;
    }

    // After settling he stands on his floor: only his shins touch anything, and only something solid.
    void HeTouchesOnlyHisFloor() {
        engine::Transform* ragdoll = root_.Find("Ragdoll");
        if (ragdoll == nullptr) return;
        for (engine::Collider2D* part :
             ragdoll->gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
            if (!part->inWorld() || !part->gameObject()->CompareTag("Player")) continue;
            const std::string name = part->gameObject()->name();
            const bool shin = name.rfind("LowerLeg", 0) == 0;
            const engine::Rect b = part->bounds();
            // The part is treated as a capsule: half the short side is the radius, and three
            // circles sit along the long side. A box 0.4 wide and 1.2 high gives a radius of 0.2
            // and centres 0.4 apart.
            const float r = std::min(b.width, b.height) / 2;
            const engine::Vec2 c = b.Center();
            const engine::Vec2 along =
                b.height > b.width ? engine::Vec2{0, b.height / 2 - r} : engine::Vec2{b.width / 2 - r, 0};
            std::vector<std::string> touched;
            for (engine::Vec2 p : {c - along, c, c + along}) {
                engine::QueryFilter all;
                // Hazards may be triggers, so triggers have to be found here; the harmless ones
                // are dropped below.
                all.triggers = engine::QueryTriggers::Include;
                // The probe is a little wider than a thin part and so catches things resting
                // against it: a radius of 0.2 becomes 0.21. From 0.3 up it no longer reaches past
                // the part.
                for (engine::Collider2D* other :
                     engine::Physics2D::World().OverlapCircleAll(p, r * 0.9f + 0.03f, all)) {
                    engine::SceneObject* o = other->gameObject();
                    if (o->CompareTag("Player") || IsWall(o)) continue;
                    if (other->isTrigger() && !IsHazard(*o)) continue;
                    engine::RigidBody2D* body = other->attachedRigidbody();
                    const bool ground = !IsHazard(*o) && !other->isTrigger() &&
                                        (body == nullptr || body->bodyType() == engine::BodyType::Static);
                    // A shin on a body that can move is still a fault, and so is any other part on
                    // the floor.
                    if (shin && ground) continue;
                    const std::string what = PieceOf(*o->transform()) +
                                             (o->transform()->parent() == &root_ ? "" : "/" + o->name());
                    // Neighbouring circles often meet the same object; it is named once for each
                    // body part.
                    if (std::find(touched.begin(), touched.end(), what) == touched.end())
                        touched.push_back(what);
                }
            }
            for (const std::string& what : touched) Fault("he starts with his " + name + " against " + what);
        }
    }

    LevelWorld& world_;
    game::LevelContent& level_;
    const engine::Transform& root_;
    const ScreenShape& shape_;
    // Read once at construction, in world units, while the HUD rectangles are in screen pixels;
    // OnScreen bridges the two.
    engine::Rect view_;
    std::vector<HudElement> hud_;
    std::vector<Piece> solids_, hazards_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> LayoutCheck::Faults(int level, const ScreenShape& shape) {
    std::vector<HudElement> hud = HudCover::Elements(shape);  // laid out before the level's world exists
    LevelWorld world(shape.width, shape.height);
    game::LevelContent* content = world.Load(level);
    // A level that does not load is itself the one fault for this shape.
    if (content == nullptr) return {std::string("[") + shape.name + "] the level does not load"};
    return Layout(world, *content, shape, std::move(hud)).Faults();
}

std::vector<std::string> LayoutCheck::Faults(int level) {
    std::vector<std::string> all;
    for (const ScreenShape& shape : Shapes) {
        // Every shape gets its own freshly loaded world, so the run at the end of one check cannot
        // disturb the next. A fault seen on several shapes is listed for each.
        std::vector<std::string> faults = Faults(level, shape);
        all.insert(all.end(), faults.begin(), faults.end());
    }
    return all;
}

}  // namespace levelcheck
