#!/usr/bin/env python3
"""Writes the fight content: fighter templates (player, bot, four bosses) built from the puzzle ragdoll,
the fighter face skeleton, the six weapons, the pooled hit effects, the 20 bonus arenas, the endless
arena and the four boss levels. Run from the repository root; the output is committed as data."""
import copy
import json
import os

from tools.content.jsonfiles import ASSETS as ROOT, write as write_file
from tools.shopart import screens as shop  # the shop's catalogue: the hats the head can wear

PLAYER_LAYER, BOT_LAYER = 9, 10

# Everything is built in memory first and written only once every file was made, so a failing run
# leaves the committed content as it was.
PENDING = {}


def write(path, data):
    PENDING[path] = data


def flush():
    for path, data in PENDING.items():
        write_file(path, data)


def component(obj, kind):
    """The first component of the given type: prefabs gain components, so never look one up by index."""
    for c in obj['components']:
        if c['type'] == kind:
            return c
    raise KeyError('%s has no %s component' % (obj.get('name', '?'), kind))


def sprite(shape, size, fill, outline='#1e232d', width=0.06, **extra):
    s = {'shape': shape, 'size': size, 'fill': fill}
    if outline:
        s['outline'] = outline
        s['outlineWidth'] = width
    s.update(extra)
    return s


def face_skeleton():
    with open(os.path.join(ROOT, 'Skeletons', 'StickHead.json')) as f:
        head = json.load(f)
    idle, hurt = head['animations']['idle'], head['animations']['hurt']
    anims = {}
    for n in (2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15):
        anims['z-%02d-1-be' % n] = idle
    for n in range(1, 16):
        anims['z-%02d-1-hit' % n] = hurt
    head['animations'] = anims
    # The hats come from the shop's catalogue itself, not from whatever the puzzle head last held.
    head['skins']['default']['attachments']['hat-shop'] = shop.hat_attachments()
    # The open mouth as a capsule: the skeleton draws a circle attachment as a blot over the whole head.
    head['skins']['default']['attachments']['mouth']['ouch'] = {'shape': 'Capsule', 'size': [0.07, 0.09],
                                                                'fill': '#1e232d'}
    write('Skeletons/FighterHead.json', head)


# Body parts of the ragdoll, by name: power as (player, bot), head flag, knockback multiplier.
POWERS = {
    'Head': (10, 6), 'Torso': (5, 5),
    'UpperArmL': (8, 6), 'LowerArmL': (10, 8), 'UpperArmR': (8, 6), 'LowerArmR': (10, 8),
    'UpperLegL': (5, 5), 'LowerLegL': (8, 6), 'UpperLegR': (5, 5), 'LowerLegR': (8, 6),
}
PLAYER_ORDER = ['Head', 'UpperArmL', 'LowerArmL', 'UpperArmR', 'LowerArmR', 'Torso',
                'UpperLegL', 'LowerLegL', 'UpperLegR', 'LowerLegR']
BOT_ORDER = ['Torso', 'Head', 'UpperArmL', 'LowerArmL', 'UpperArmR', 'LowerArmR',
             'UpperLegL', 'LowerLegL', 'UpperLegR', 'LowerLegR']


def scaled(v, s):
    return [round(x * s, 4) for x in v]


def weapon_object(name, power, tag, layer, color, length, active=True, oid=None):
    o = {
        'name': name, 'tag': tag, 'layer': layer, 'active': active,
        'transform': {'position': [0, -length / 2]},
        'components': [
            {'type': 'BoxCollider2D', 'size': [0.16, length], 'friction': 0.5},
            {'type': 'SpriteRenderer', 'sprite': 'Sprites/Fight/Blade', 'size': [0.16, length],
             'color': color, 'sortingOrder': 4},
            {'type': 'StickManPartLvBonus', 'power': power, 'knockBackMultiplies': 1.2},
        ],
    }
    if oid:
        o['id'] = oid
    return o


def fighter(kind, hp, scale, look=None):
    """kind: 'player' or 'bot'. look: (skin colour, knockback) for bosses."""
    with open(os.path.join(ROOT, 'Prefabs', 'Ragdoll.json')) as f:
        ragdoll = json.load(f)
    bot = kind == 'bot'
    tag = 'StickManAi' if bot else 'StickMan'
    layer = BOT_LAYER if bot else PLAYER_LAYER
    parts = {}
    for c in ragdoll['children']:
        name = c['name']
        pid = name[0].lower() + name[1:]
        comps = {x['type']: x for x in c['components']}
        sprite_comp = comps['SpriteRenderer']
        body = comps['RigidBody2D']
        out_comps = [{'type': 'RigidBody2D', 'mass': 1, 'angularDrag': 1, 'linearDrag': 0.5,
                      'simulated': False}]
        if 'CapsuleCollider2D' in comps:
            out_comps.append({'type': 'CapsuleCollider2D', 'size': scaled(comps['CapsuleCollider2D']['size'], scale),
                              'friction': 0.6})
        else:
            out_comps.append({'type': 'CircleCollider2D', 'radius': round(comps['CircleCollider2D']['radius'] * scale, 4),
                              'friction': 0.6})
        if 'HingeJoint2D' in comps:
            j = copy.deepcopy(comps['HingeJoint2D'])
            j['anchor'] = scaled(j['anchor'], scale)
            out_comps.append(j)
        power = POWERS[name][1 if bot else 0]
        if look:
            power = look[2].get(name, power)
        part = {'type': 'StickManPartLvBonus', '_sprite': '#%sLook:SpriteRenderer' % pid, 'power': power,
                '_isHead': name == 'Head', 'knockBackMultiplies': look[1] if look else 1,
                '_boneSprite': '#%sBone:SpriteRenderer' % pid}
        out_comps.append(part)
        children = [{
            'name': 'Look', 'id': pid + 'Look', 'transform': {'scale': [scale, scale, 1]},
            'components': [{'type': 'SpriteRenderer', 'sprite': sprite_comp['sprite'],
                            'sortingOrder': sprite_comp.get('sortingOrder', 2)}],
        }]
        for child in c.get('children', []):
            if child['name'] == 'Bone':
                bone = copy.deepcopy(child)
                bone['id'] = pid + 'Bone'
                bone['transform'] = {'scale': [scale, scale, 1]}
                children.append(bone)
        if name == 'Head':
            children.append({'name': 'Face', 'id': 'face', 'transform': {'scale': [scale, scale, 1]},
                             'components': [{'type': 'SkeletonAnimation', 'skeletonData': 'Skeletons/FighterHead',
                                             'sortingOrder': 6}]})
        if name == 'Torso':
            children.append({'name': 'Top', 'transform': {'position': [0, 0.5 * scale]}})
            if not bot:
                children.append({'name': 'Boost', 'id': 'boost', 'active': False, 'components': [
                    {'type': 'ParticleEffect', 'loop': True, 'rate': 30, 'lifetime': 0.6, 'speed': 1.2,
                     'spread': 360, 'startColor': '#ffb000', 'endColor': '#ff3c0000', 'startSize': 0.3,
                     'endSize': 0.05, 'sortingOrder': 1}]})
        if name == 'LowerArmR':
            hand = {'name': 'Hand', 'id': 'hand', 'transform': {'position': [0, -0.2 * scale]}}
            if bot:
                hand['children'] = [
                    weapon_object('Knife', 12, tag, layer, '#b9c3cf', 0.9, False, 'botWeapon0'),
                    weapon_object('Club', 14, tag, layer, '#8a5a2b', 1.1, False, 'botWeapon1'),
                ]
            else:
                hand['components'] = [{'type': 'ShopListenEvent', '_dataType': 'Weapon', '_weaponParent': '#hand'}]
            children.append(hand)
        if name == 'LowerArmL' and not bot:
            children.append({'name': 'Hand', 'transform': {'position': [0, -0.2 * scale]}, 'children': [
                weapon_object('Axe', 16, tag, layer, '#d04a3a', 1.0, False, 'random0'),
                weapon_object('Bat', 15, tag, layer, '#e0b050', 1.2, False, 'random1'),
                weapon_object('Spear', 18, tag, layer, '#6fb0e0', 1.5, False, 'random2'),
            ]})
        parts[name] = {
            'name': name, 'id': pid, 'tag': tag, 'layer': layer,
            'transform': {'position': scaled(c['transform']['position'], scale),
                          'rotation': c['transform'].get('rotation', 0)},
            'components': out_comps, 'children': children,
        }
    order = BOT_ORDER if bot else PLAYER_ORDER
    ids = [parts[n]['id'] for n in order]
    fill = '#e84545' if bot else '#46c36f'
    bar = {
        'name': 'HealthBar', 'id': 'healthBar',
        'children': [
            {'name': 'Back', 'components': [{'type': 'SpriteRenderer', 'sprite': 'Sprites/Fight/BarBack',
                                            'size': [1.6, 0.24], 'sortingOrder': 20}]},
            {'name': 'Fill', 'id': 'barFill', 'transform': {'position': [-0.76, 0]}, 'children': [
                {'name': 'Sprite', 'transform': {'position': [0.76, 0]},
                 'components': [{'type': 'SpriteRenderer', 'sprite': 'Sprites/Fight/BarFill', 'size': [1.52, 0.16],
                                 'color': fill, 'sortingOrder': 21}]}]},
            {'name': 'Text', 'transform': {'position': [0, 0.36]},
             'components': [{'type': 'TextMesh', 'text': str(hp), 'size': 0.36, 'color': '#ffffff',
                             'outlineWidth': 0.05, 'outlineColor': '#1e232d', 'align': 'Center'}]},
        ],
    }
    stick = {
        'type': 'StickMan', 'isBot': bot, 'HP': hp,
        'hingeJoints': ['#%s:HingeJoint2D' % i for i in ids if i != 'torso'],
        'rigidbodies2D': ['#%s:RigidBody2D' % i for i in ids],
        'stickManParts': ['#head:StickManPartLvBonus'] + ['#%s:StickManPartLvBonus' % i for i in ids if i != 'head'],
        'spriteRenderers': ['#%sLook:SpriteRenderer' % i for i in ids],
        'CameraFollow': '#torso', 'bar': '#barFill', 'healthBarRoot': '#healthBar',
        'healthBarOffset': [0, 1.25 * scale, 0],
        'healthText': '#healthText:TextMesh',
        'EffectShowHit': 'Fight/HitNumber', '_HeadAnim': '#face:SkeletonAnimation',
    }
    bar['children'][2]['id'] = 'healthText'
    if bot:
        stick['weaponBotEndLess'] = ['#botWeapon0', '#botWeapon1']
    else:
        stick['Effectx2Damage'] = ['#boost']
        stick['WeaponRandom'] = ['#random0', '#random1', '#random2']
    comps = [
        {'type': 'LayerCollisionSettings', 'ignore': [{'a': layer, 'b': layer}]},
        stick,
        {'type': 'balance', 'bones': [
            {'bone': '#' + b['bone'].lstrip('#'), 'restRotation': b['restRotation'], 'force': b['force'] * 0.4}
            for b in component(ragdoll, 'balance')['bones']]},
    ]
    root = {'name': 'Bot' if bot else 'Player', 'components': comps,
            'children': [parts[n] for n in order] + [bar]}
    if not bot:
        torso = parts['Torso']
        torso['components'].append({'type': 'MoveByJoyStick', 'speed': 0.9})
        torso['components'].append({'type': 'MovementPlayer', 'moveSpeed': 0.9})
    return root


def effects():
    write('Sprites/Fight/BarBack.json', sprite('RoundedBox', [1, 1], '#1e232d', None, radius=0.08))
    write('Sprites/Fight/BarFill.json', sprite('RoundedBox', [1, 1], '#ffffff', None, radius=0.06))
    write('Sprites/Fight/Blade.json', sprite('RoundedBox', [1, 1], '#ffffff', '#1e232d', 0.04, radius=0.05))
    write('Sprites/Fight/Platform.json', sprite('RoundedBox', [1, 1], '#5b6b84', '#1e232d', 0.06, radius=0.12))
    write('Sprites/Fight/Ground.json', sprite('Box', [1, 1], '#ffffff', None))
    write('Sprites/Fight/Sky.json', sprite('Box', [1, 1], '#ffffff', None))
    write('Sprites/Fight/Spark.json', sprite('Circle', [1, 1], '#ffffff', None))
    write('Fight/HitNumber.json', {'name': 'HitNumber', 'components': [
        {'type': 'TextMesh', 'text': '', 'size': 0.7, 'color': '#ff3b30', 'outlineWidth': 0.07,
         'outlineColor': '#ffffff', 'align': 'Center', 'sortingOrder': 60},
        {'type': 'ShowHitDame', 'Showtext': '-', 'mautext': '#ff3b30', 'txtShow': '#self:TextMesh'}],
        'id': 'self'})
    write('Fight/TextHit.json', {'name': 'TextHit', 'id': 'self', 'components': [
        {'type': 'SpriteRenderer', 'sprite': 'Sprites/Fight/Spark', 'size': [1.6, 1.6], 'color': '#ffd60a',
         'sortingOrder': 58},
        {'type': 'ShowHitDame', 'Showtext': 'HEADSHOT!', 'mautext': '#c81d25', 'txtShow': '#text:TextMesh'},
        {'type': 'PooledEffect', 'seconds': 1}],
        'children': [{'name': 'Text', 'id': 'text', 'components': [
            {'type': 'TextMesh', 'text': '', 'size': 0.5, 'color': '#c81d25', 'outlineWidth': 0.05,
             'outlineColor': '#ffffff', 'align': 'Center', 'sortingOrder': 59}]}]})

    def burst(name, colors, count, speed, size):
        write('Fight/%s.json' % name, {'name': name, 'components': [
            {'type': 'ParticleEffect', 'playOnAwake': False, 'burstCount': count, 'lifetime': 0.5, 'lifetimeVariation': 0.3,
             'speed': speed, 'speedVariation': 0.6, 'spread': 360, 'gravity': 0.5, 'startColor': colors[0],
             'endColor': colors[1], 'startSize': size, 'endSize': size * 0.2, 'sortingOrder': 30},
            {'type': 'PooledEffect', 'seconds': 0.8}]})
    burst('Smoke', ('#ffffffd0', '#9aa5b100'), 12, 1.5, 0.45)
    burst('Boob', ('#ffd60a', '#ff3b3000'), 20, 4, 0.3)
    burst('Heal', ('#7bff9a', '#2ecc7100'), 30, 2.5, 0.4)


WEAPONS = [('Normal', 12, '#b0b8c4', 1.0), ('Weapon1', 14, '#d9a441', 1.1), ('Weapon2', 16, '#c0392b', 1.2),
           ('Weapon3', 18, '#2e86de', 1.3), ('Weapon4', 20, '#8e44ad', 1.4), ('Weapon5', 22, '#16a085', 1.6)]


def weapons():
    for name, power, color, length in WEAPONS:
        w = weapon_object(name, power, 'StickMan', PLAYER_LAYER, color, length)
        write('Shop/Weapon/%s.json' % name, w)


def box(name, x, y, w, h, spr='Sprites/Fight/Platform', rot=0, order=-5, extra=None):
    o = {'name': name, 'transform': {'position': [x, y], 'rotation': rot}, 'components': [
        {'type': 'BoxCollider2D', 'size': [w, h], 'friction': 0.7},
        {'type': 'SpriteRenderer', 'sprite': spr, 'size': [w, h], 'sortingOrder': order}]}
    if extra:
        o['components'].extend(extra)
    return o


SKIES = ['#cfdeec', '#f6e0c8', '#d8ecd0', '#e4d6ef', '#f3d0d0']
GROUNDS = ['#3f4b5e', '#6b4f3a', '#3d6b4a', '#55407a', '#7a3e3e']


def arena(n, width=18.0, extra=()):
    half = width / 2
    sky = SKIES[(n - 1) % len(SKIES)]
    ground = GROUNDS[(n - 1) % len(GROUNDS)]
    objs = [
        {'name': 'Sky', 'transform': {'position': [0, 2]}, 'components': [
            {'type': 'SpriteRenderer', 'sprite': 'Sprites/Fight/Sky', 'size': [60, 60], 'color': sky,
             'sortingOrder': -100}]},
        {'name': 'Sun', 'transform': {'position': [half - 3, 9]}, 'components': [
            {'type': 'SpriteRenderer', 'sprite': 'Sprites/Level/Sun', 'sortingOrder': -99,
             'size': [3, 3]}]},
        box('Ground', 0, -16, width + 40, 20, 'Sprites/Fight/Ground', order=-10),
        box('WallLeft', -half - 6, 4, 12, 28, 'Sprites/Fight/Ground', order=-10),
        box('WallRight', half + 6, 4, 12, 28, 'Sprites/Fight/Ground', order=-10),
        box('Ceiling', 0, 18.5, width + 4, 2, 'Sprites/Fight/Ground', order=-10),
    ]
    for wall in objs[2:6]:
        wall['components'][1]['color'] = ground
    objs.extend(extra)
    return objs


def platforms(n):
    """Arenas change with the number: platforms, a mid wall, a hazard or two."""
    out = []
    kind = (n - 1) % 5
    if kind >= 1:
        out.append(box('PlatformLeft', -5.5, -1.5 + (n % 3) * 0.5, 4, 0.5))
        out.append(box('PlatformRight', 5.5, -1.5 + ((n + 1) % 3) * 0.5, 4, 0.5))
    if kind >= 2:
        out.append(box('PlatformHigh', 0, 3 + (n % 2), 5, 0.5))
    if kind == 3:
        out.append({'template': 'Prefabs/Hazards/SpikeBall', 'transform': {'position': [0, 7.5]}})
    if kind == 4:
        out.append({'template': 'Prefabs/Hazards/Saw', 'transform': {'position': [-7.8, 5], 'scale': [1.4, 1.4, 1]}})
        out.append({'template': 'Prefabs/Hazards/Saw', 'transform': {'position': [7.8, 5], 'scale': [1.4, 1.4, 1]}})
    if n > 10:
        out.append(box('Ledge', -7.2 if n % 2 else 7.2, 0.8, 2.6, 0.5))
    return out


def bonus_levels():
    for n in range(1, 21):
        bots = 1 + (n - 1) // 5          # 1 bot at levels 1-5, 4 at levels 16-20
        write('LevelBonus/LevelBonus_%d.json' % n, {
            'name': 'LevelBonus_%d' % n,
            'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player',
                            'botTemplate': 'Fighters/Bot%d' % min(5, 1 + (n - 1) // 4),
                            'spawnPointPlayer': [-5, -3.5, 0], 'spawnPointBot': [5, -3.5, 0],
                            'totalBots': bots, 'aliveBots': bots}],
            'children': arena(n, extra=platforms(n)),
        })


def endless():
    points = [[-6, 4, 0], [6, 4, 0], [0, 7, 0], [-3, 0, 0], [3, 0, 0]]
    children = arena(3, extra=[box('PlatformLeft', -5.5, -1.5, 4, 0.5), box('PlatformRight', 5.5, -1.5, 4, 0.5)])
    for i, p in enumerate(points):
        children.append({'name': 'Spawn%d' % i, 'id': 'spawn%d' % i, 'transform': {'position': p}})
    write('Endless/LevelEndLess.json', {
        'name': 'LevelEndLess',
        'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player', 'botTemplate': 'Fighters/Bot1',
                        'spawnPointPlayer': [-5, -3.5, 0], 'spawnPointBot': [5, -3.5, 0],
                        'spawnPointEndLess': ['#spawn%d' % i for i in range(len(points))],
                        'totalBots': 1, 'aliveBots': 1}],
        'children': children,
    })


BOSSES = [  # hp, scale, skin, knockback, stronger parts
    (50, 2.5, '#7d5ba6', 1.3, {'LowerArmL': 10, 'LowerArmR': 10}),
    (60, 2.7, '#2d6a4f', 1.4, {'LowerArmL': 10, 'LowerArmR': 10, 'Head': 10}),
    (70, 2.9, '#9d0208', 1.5, {'LowerArmL': 10, 'LowerArmR': 10, 'LowerLegL': 8, 'LowerLegR': 8}),
    (80, 3.1, '#1d3557', 1.6, {'LowerArmL': 10, 'LowerArmR': 10, 'UpperArmL': 8, 'UpperArmR': 8}),
]


def fighters():
    write('Fighters/Player.json', fighter('player', 150, 2.0))
    for tier, hp in enumerate((12, 15, 18, 20, 22), 1):
        write('Fighters/Bot%d.json' % tier, fighter('bot', hp, 2.0))
    for i, (hp, scale, skin, knock, strong) in enumerate(BOSSES, 1):
        boss = fighter('bot', hp, scale, (skin, knock, strong))
        boss['name'] = 'Boss%d' % i
        # The parts keep the skin colour (their hit flash fades back to it); a boss wears its colour on top.
        for c in boss['children']:
            looks = [ch for ch in c.get('children', []) if ch['name'] == 'Look']
            for look in looks:
                paint = copy.deepcopy(look)
                paint['name'] = 'Paint'
                del paint['id']
                comp = paint['components'][0]
                comp['color'] = skin + 'b0'
                comp['sortingOrder'] = comp.get('sortingOrder', 2) + 0
                c['children'].append(paint)
        write('Fighters/Boss%d.json' % i, boss)


def boss_levels():
    for i in range(1, 5):
        write('LevelsBonusBoss/LevelBonusBoss_%d.json' % i, {
            'name': 'LevelBonusBoss_%d' % i,
            'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player',
                            'botTemplate': 'Fighters/Boss%d' % i,
                            'spawnPointPlayer': [-5, -3, 0], 'spawnPointBot': [5, -2, 0],
                            'totalBots': 1, 'aliveBots': 1}],
            'children': arena(i * 5, extra=[box('PlatformLeft', -6, 0, 3, 0.5), box('PlatformRight', 6, 0, 3, 0.5)]),
        })


if __name__ == '__main__':
    face_skeleton()
    effects()
    weapons()
    fighters()
    bonus_levels()
    endless()
    boss_levels()
    flush()
