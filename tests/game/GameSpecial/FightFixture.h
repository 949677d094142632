#pragma once
// A fight in the small game scene: test fighters (a player with a head, an arm and its body as sixth
// child; a bot with its body first, a head, an arm, a sprite and two weapons), hit-number and effect
// templates that can be counted, the pool, and a fight level whose bots a test may count.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/GameController/GameSceneFixture.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/ShowHitDame.h"
#include "game/GameSpecial/StickMan.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

namespace game::test {

class FightTest : public GameSceneTest {
  protected:
    FightTest() {
        auto part = [](const std::string& name, const std::string& id, const std::string& tag, bool head,
                       const std::string& extra = "") {
            return R"({"name": ")" + name + R"(", "id": ")" + id + R"(", "tag": ")" + tag +
                   R"(", "components": [
                {"type": "RigidBody2D", "gravityScale": 0},
                {"type": "CircleCollider2D", "radius": 0.3},
                {"type": "SpriteRenderer", "sprite": "Sprites/Dot", "color": "#00ff00"},
                {"type": "StickManPartLvBonus", "power": 10, "_isHead": )" +
                   (head ? "true" : "false") + "}]" + extra + "}";
        };
        assets.Write("Sprites/Dot.json", R"({"shape": "Circle", "size": [0.6, 0.6], "fill": "#ffffff"})");
        assets.Write("Test/Player.json", R"({"name": "Player", "components": [{"type": "StickMan", "HP": 100,
            "EffectShowHit": "Test/HitNumber", "stickManParts": ["#head:StickManPartLvBonus", "#arm:StickManPartLvBonus"],
            "rigidbodies2D": ["#head:RigidBody2D", "#arm:RigidBody2D", "#torso:RigidBody2D"],
            "CameraFollow": "#torso", "Effectx2Damage": ["#boost"]}],
            "children": [)" + part("Head", "head", "StickMan", true) +
                                             "," + part("Arm", "arm", "StickMan", false) + R"(,
                {"name": "A"}, {"name": "B"}, {"name": "C"},
                {"name": "Torso", "id": "torso", "components": [{"type": "RigidBody2D", "gravityScale": 0}],
                 "children": [{"name": "Top"}]},
                {"name": "Boost", "id": "boost", "active": false}]})");
        assets.Write("Test/Bot.json",
                     R"({"name": "Bot", "components": [{"type": "StickMan", "HP": 100, "isBot": true,
            "EffectShowHit": "Test/HitNumber", "stickManParts": ["#head:StickManPartLvBonus", "#arm:StickManPartLvBonus"],
            "rigidbodies2D": ["#torso:RigidBody2D", "#head:RigidBody2D", "#arm:RigidBody2D"],
            "spriteRenderers": ["#head:SpriteRenderer", "#arm:SpriteRenderer"],
            "weaponBotEndLess": ["#knife", "#club"]}],
            "children": [{"name": "Torso", "id": "torso", "components": [{"type": "RigidBody2D", "gravityScale": 0}]},)" +
                         part("Head", "head", "StickManAi", true) + "," +
                         part("Arm", "arm", "StickManAi", false) + R"(,
                {"name": "Knife", "id": "knife", "active": false}, {"name": "Club", "id": "club", "active": false}]})");
        assets.Write("Test/HitNumber.json", R"({"name": "HitNumber", "id": "n", "components": [
            {"type": "TextMesh"}, {"type": "ShowHitDame", "Showtext": "-", "txtShow": "#n:TextMesh"}]})");
        for (const char* fx : {"Smoke", "Boob", "Heal", "TextHit"})
            assets.Write(
                std::string("Test/") + fx + ".json",
                std::string(R"({"name": ")") + fx + R"(", "components": [{"type": "PooledEffect"}]})");
    }

    // A fight level at "LevelBonus/LevelBonus_1" (and the endless one) with these bot counts.
    void WriteFightLevel(int totalBots) {
        const std::string level = R"({"name": "Fight", "components": [{"type": "LevelBonus",
            "playerTemplate": "Test/Player", "botTemplate": "Test/Bot", "totalBots": )" +
                                  std::to_string(totalBots) + R"(, "aliveBots": )" +
                                  std::to_string(totalBots) + "}]}";
        assets.Write("LevelBonus/LevelBonus_1.json", level);
        assets.Write("Endless/LevelEndLess.json", level);
    }

    // Boots the scene with the pooled effects, sets the mode and loads the fight; its fighters are out.
    void StartFight(UIController::GAME_MODE mode, int totalBots = 1) {
        WriteFightLevel(totalBots);
        Boot();
        engine::SceneObject* pool = h.Create("Pool");
        controller->PoolManager = pool->AddComponent<ObjectPoolManager>();
        controller->FxCollisionSmoke = "Test/Smoke";
        controller->FxBoob = "Test/Boob";
        controller->Health = "Test/Heal";
        controller->ShowTextHit = "Test/TextHit";
        ui->game_Mode = mode;
        if (mode == UIController::GAME_MODE::ENDLESS)
            controller->LoadEndLess();
        else
            controller->LoadLevelBonus(1);
        h.Step(2);  // the level spawns its fighters, then they start
        fight = controller->CurrentLevelBonus.get();
        ASSERT_NE(fight, nullptr);
        ASSERT_FALSE(fight->sticMans.empty());
    }

    StickMan* Player() { return fight->sticMans.front().get(); }
    // The bot that is out now (the last in the list), or null.
    StickMan* Bot() {
        for (size_t i = fight->sticMans.size(); i-- > 0;)
            if (fight->sticMans[i] && fight->sticMans[i]->isBot) return fight->sticMans[i].get();
        return nullptr;
    }
    StickManPartLvBonus* Part(StickMan* fighter, const std::string& name) {
        engine::Transform* t = fighter->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<StickManPartLvBonus>() : nullptr;
    }

    // The contact of two parts as the physics world reports it, to each side; both came in at `speed`
    // (by default the speed that deals the whole difference of powers).
    void Hit(StickManPartLvBonus* a, StickManPartLvBonus* b,
             float speed = StickManPartLvBonus::FullStrikeSpeed) {
        a->SetStrikeVelocity({speed, 0});
        b->SetStrikeVelocity({-speed, 0});
        auto contact = [](StickManPartLvBonus* self, StickManPartLvBonus* other) {
            engine::Collision2D c;
            c.collider = other->gameObject()->GetComponent<engine::CircleCollider2D>();
            c.ownCollider = self->gameObject()->GetComponent<engine::CircleCollider2D>();
            c.contactCount = 1;
            c.contacts[0].point = {0, 0};
            self->OnCollisionEnter(c);
        };
        contact(a, b);
        contact(b, a);
    }

    // Scene objects now active whose name is `name` (effects and hit numbers are counted so).
    int Count(const std::string& name) {
        int n = 0;
        for (engine::Transform* t : h.scene().Roots())
            n += t->gameObject()->activeSelf() && t->gameObject()->name() == name;
        return n;
    }

    void KillBot() {
        StickMan* bot = Bot();
        ASSERT_NE(bot, nullptr);
        bot->DealDmg(100000);
    }

    LevelBonus* fight = nullptr;
};

}  // namespace game::test
