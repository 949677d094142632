#!/usr/bin/env python3
"""Writes the fight content: fighter templates (player, bot, four bosses) built from the puzzle ragdoll,
the fighter face skeleton, the six weapons, the pooled hit effects, the 20 bonus arenas, the endless
arena and the four boss levels. Run from the repository root; the output is committed as data."""
import copy
import json
import os

from tools.content.jsonfiles import ASSETS as ROOT, write as write_file
from tools.shopart import screens as shop  # the shop's catalogue: the hats the head can wear

HERE = os.path.dirname(os.path.abspath(__file__))
BOT_COLOUR = '#f0754f'  # bots' own colour: warm red against the player's skin
PLAYER_LAYER, BOT_LAYER = 9, 10
PLAYER_SPEED = 0.9
# ^ the joystick's push on the player's body at full deflection, added every frame
BALANCE = 0.4  # how hard a fighter keeps upright, against the puzzle ragdoll's balance
# Every hit throws the other part back by 70 units of impulse times this: enough to part the fighters,
# not so much that a fight is pinball.
KNOCKBACK = 1.0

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
    # Bots frown: the same face with slanted brows, and no hats.
    bot = copy.deepcopy(head)
    bot['skins']['default']['attachments']['hat-shop'] = {}
    bot['bones'].append({'name': 'brows', 'parent': 'head', 'position': [0, 0.12]})
    bot['slots'].append({'name': 'brows', 'bone': 'brows', 'attachment': 'frown'})
    ink = '#1e232d'
    bot['skins']['default']['attachments']['brows'] = {'frown': {
        'shape': 'Polygon', 'closed': False, 'outline': ink, 'outlineWidth': 0.035,
        'points': [[-0.14, 0.03], [-0.03, -0.02], [0, 0], [0.03, -0.02], [0.14, 0.03]]}}
    write('Skeletons/BotHead.json', bot)


# Body parts of the ragdoll, by name: power as (player, bot), head flag, knockback multiplier.
# Both heads are the weakest part of their fighter, weaker than any part of the other side: a head hit
# always costs its owner double, and no head ever meets a part it is at least as strong as (which would
# hurt both sides alike). A bot's body is a little stronger than the player's, its fists much stronger,
# and the player's weapon beats everything a bot has: who lands the stronger part wins.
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


# The weapons as drawn in the shop (assets/Shop/WeaponReward, tools/shopart/art.py), in the hand: the
# picture points up with its grip at the bottom, so it is turned to point along the forearm with the grip
# in the hand. The size of each picture in world units.
WEAPON_LOOKS = {'Normal': 1.3, 'Weapon1': 2.2, 'Weapon2': 2.2, 'Weapon3': 2.2, 'Weapon4': 2.6, 'Weapon5': 2.3}


def weapon_object(name, power, tag, layer, look, reach, active=True, oid=None):
    """A held weapon: a stick of `reach` along the forearm that takes the blows, drawn as `look`."""
    size = WEAPON_LOOKS[look]
    o = {
        'name': name, 'tag': tag, 'layer': layer, 'active': active,
        'transform': {'position': [0, -reach / 2]},
        'components': [
            {'type': 'BoxCollider2D', 'size': [0.16, reach], 'friction': 0.5},
            {'type': 'StickManPartLvBonus', 'power': power, 'knockBackMultiplies': KNOCKBACK * 1.2},
        ],
        'children': [{'name': 'Look', 'transform': {'position': [0, round(reach / 2 - size * 0.42, 3)],
                                                     'rotation': 180},
                      'components': [{'type': 'SpriteRenderer', 'sprite': 'Shop/WeaponReward/' + look,
                                      'size': [size, size], 'sortingOrder': 4}]}],
    }
    if oid:
        o['id'] = oid
    return o


# How bots fight (the EnemyFollow each bot template carries), from the first bot to the toughest.
# Every bot at least goes round what stands between it and the player.
UNSTUCK = {'stuckSeconds': 2, 'detourSeconds': 0.8}
BRAIN = {'speed': 4, 'avoidRadius': 1.6, 'flankBehind': 0.9, 'dodgeRadius': 2.2, 'dodgeSpeed': 5,
         'dodgeSeconds': 0.3, 'dodgeCooldown': 1.2, 'stuckSeconds': 2, 'detourSeconds': 0.8,
         'strikeRadius': 2.5, 'strikeSpeed': 2, 'attackSeconds': 2.5, 'restSeconds': 2}


def fighter(kind, hp, scale, look=None, brain=None):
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
                '_isHead': name == 'Head', 'knockBackMultiplies': KNOCKBACK * (look[1] if look else 1),
                '_boneSprite': '#%sBone:SpriteRenderer' % pid}
        out_comps.append(part)
        if bot and name == 'Torso' and brain:
            out_comps.append(dict({'type': 'EnemyFollow'}, **brain))
        look_sprite = {'type': 'SpriteRenderer', 'sprite': sprite_comp['sprite'],
                       'sortingOrder': sprite_comp.get('sortingOrder', 2)}
        if bot:
            # A bot wears its own colour (the player wears the shop's skin, set as the parts wake).
            look_sprite['color'] = look[0] if look and look[0] else BOT_COLOUR
        children = [{
            'name': 'Look', 'id': pid + 'Look', 'transform': {'scale': [scale, scale, 1]},
            'components': [look_sprite],
        }]
        for child in c.get('children', []):
            if child['name'] == 'Bone':
                bone = copy.deepcopy(child)
                bone['id'] = pid + 'Bone'
                bone['transform'] = {'scale': [scale, scale, 1]}
                children.append(bone)
        if name == 'Head':
            children.append({'name': 'Face', 'id': 'face', 'transform': {'scale': [scale, scale, 1]},
                             'components': [{'type': 'SkeletonAnimation',
                                             'skeletonData': 'Skeletons/BotHead' if bot else 'Skeletons/FighterHead',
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
                    weapon_object('Knife', 12, tag, layer, 'Weapon1', 0.9, False, 'botWeapon0'),
                    weapon_object('Club', 14, tag, layer, 'Weapon5', 1.1, False, 'botWeapon1'),
                ]
            else:
                hand['components'] = [{'type': 'ShopListenEvent', '_dataType': 'Weapon', '_weaponParent': '#hand'}]
            children.append(hand)
        if name == 'LowerArmL' and not bot:
            children.append({'name': 'Hand', 'transform': {'position': [0, -0.2 * scale]}, 'children': [
                weapon_object('Axe', 16, tag, layer, 'Weapon2', 1.0, False, 'random0'),
                weapon_object('Bat', 15, tag, layer, 'Weapon3', 1.2, False, 'random1'),
                weapon_object('Spear', 18, tag, layer, 'Weapon4', 1.5, False, 'random2'),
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
    ]
    if not bot:
        # The hat equipped in the shop, on the fighter's head as on the puzzle stickman's.
        comps.append({'type': 'ShopListenEvent', '_dataType': 'Hat', '_skeltonAnimation': '#face:SkeletonAnimation'})
    comps += [
        {'type': 'balance', 'bones': [
            {'bone': '#' + b['bone'].lstrip('#'), 'restRotation': b['restRotation'], 'force': b['force'] * BALANCE}
            for b in component(ragdoll, 'balance')['bones']]},
    ]
    root = {'name': 'Bot' if bot else 'Player', 'components': comps,
            'children': [parts[n] for n in order] + [bar]}
    if not bot:
        torso = parts['Torso']
        torso['components'].append({'type': 'MoveByJoyStick', 'speed': PLAYER_SPEED})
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


WEAPONS = [('Normal', 12, 1.0), ('Weapon1', 14, 1.1), ('Weapon2', 16, 1.2), ('Weapon3', 18, 1.3), ('Weapon4', 20, 1.4),
           ('Weapon5', 22, 1.6)]  # power and reach


def weapons():
    for name, power, reach in WEAPONS:
        w = weapon_object(name, power, 'StickMan', PLAYER_LAYER, name, reach)
        write('Shop/Weapon/%s.json' % name, w)


def box(name, x, y, w, h, spr='Sprites/Fight/Platform', rot=0, order=-5, extra=None):
    o = {'name': name, 'transform': {'position': [x, y], 'rotation': rot}, 'components': [
        {'type': 'BoxCollider2D', 'size': [w, h], 'friction': 0.7},
        {'type': 'SpriteRenderer', 'sprite': spr, 'size': [w, h], 'sortingOrder': order}]}
    if extra:
        o['components'].extend(extra)
    return o


def palette(i, count):
    """Sky and ground colours of arena i of `count`: hues round the wheel, a pale sky over a deep ground."""
    import colorsys
    hue = (0.58 + i / count * 0.97) % 1
    sky = colorsys.hls_to_rgb(hue, 0.88, 0.45)
    ground = colorsys.hls_to_rgb((hue + 0.04) % 1, 0.3, 0.32)
    return tuple('#%02x%02x%02x' % tuple(int(round(c * 255)) for c in rgb) for rgb in (sky, ground))


def arena(n, width=18.0, extra=(), colours=None):
    half = width / 2
    sky, ground = colours or palette(n - 1, 20)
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


def hazard(kind, x, y, damage=8, rot=0, scale=1.0):
    """A puzzle trap (Prefabs/Hazards) made a fight trap: the same object with a FightHazard on it."""
    with open(os.path.join(ROOT, 'Prefabs', 'Hazards', kind + '.json')) as f:
        trap = json.load(f)
    trap['name'] = kind
    trap['transform'] = {'position': [x, y], 'rotation': rot, 'scale': [scale, scale, 1]}
    trap['components'].append({'type': 'FightHazard', 'damage': damage})
    return trap


def spikes(x, width=2):
    """A row of floor spikes `width` long (each piece is 2 long) centred on x."""
    count = max(1, int(round(width / 2)))
    return [hazard('Spikes', x + (i - (count - 1) / 2) * 2, -5.75) for i in range(count)]


# The twenty bonus arenas, each its own: platforms as (x, y, width, height, rotation), then traps.
# Fighters start at x = -5 and +5 on the floor (its top at y = -6); the walls stand at x = +-9.
ARENAS = [
    ([], []),                                                                       # 1 open floor
    ([(-6.5, -0.5, 3.5, 0.5, 0), (6.5, -0.5, 3.5, 0.5, 0)], []),                    # 2 two side ledges
    ([(0, 1.5, 5, 0.5, 0)], []),                                                    # 3 a bridge overhead
    ([(-4.5, -4, 2.5, 0.5, 0), (-1.5, -2, 2.5, 0.5, 0), (1.5, 0, 2.5, 0.5, 0)], []),  # 4 a stair
    ([(-5.5, -1, 4, 0.5, 0), (5.5, -1, 4, 0.5, 0)], spikes(0, 2)),                  # 5 spikes between
    ([(0, -2, 4, 0.5, 0)], spikes(-7.5, 2) + spikes(7.5, 2)),                       # 6 spiked corners
    ([(-5.5, -0.5, 5, 0.5, 14), (5.5, -0.5, 5, 0.5, -14)], []),                      # 7 two ramps
    ([(-6, -1.5, 2.5, 0.5, 0), (0, 2, 2.5, 0.5, 0), (6, -1.5, 2.5, 0.5, 0)], []),   # 8 three islands
    ([(-6, -2, 3, 0.5, 0), (6, -2, 3, 0.5, 0)], [hazard('Saw', 0, 3, 10, scale=1.3)]),  # 9 a saw overhead
    ([(0, -5.2, 1.2, 1.6, 0), (0, 1, 4, 0.5, 0)], []),                              # 10 a low wall in the middle
    ([(0, 0, 7, 0.5, 0)], [hazard('Fire', 0, -6, 10)]),                              # 11 a fire under a bridge
    ([(-6, -3, 3, 0.5, 0), (-2, -0.5, 3, 0.5, 0), (2, 2, 3, 0.5, 0), (6, 4.5, 3, 0.5, 0)], []),  # 12 zigzag
    ([(-2.5, -5.1, 1, 1.8, 0), (2.5, -5.1, 1, 1.8, 0), (0, 1.5, 3, 0.5, 0)], []),     # 13 two stumps
    ([(0, -2.5, 8, 0.5, 0)], spikes(-7.5, 2) + spikes(7.5, 2)),                     # 14 a wide deck
    ([(-5.5, -1.5, 4, 0.5, 0), (5.5, -1, 4, 0.5, 0)],
     [hazard('Saw', -7.8, 5, 10, scale=1.4), hazard('Saw', 7.8, 5, 10, scale=1.4)]),  # 15 saws on the walls
    ([(-6.5, -1, 2.5, 0.5, 0), (-3, 1.5, 2.5, 0.5, 0), (3, 1.5, 2.5, 0.5, 0), (6.5, -1, 2.5, 0.5, 0),
      (0, 4, 3, 0.5, 0)], []),                                                        # 16 a pyramid
    ([(0, 1.5, 6, 0.5, 0)], [hazard('Fire', -7.5, -6, 10), hazard('Fire', 7.5, -6, 10)]),  # 17 fires in the corners
    ([(-6.5, -2, 2, 0.5, 0), (-2.2, 0.5, 2, 0.5, 0), (2.2, 0.5, 2, 0.5, 0), (6.5, -2, 2, 0.5, 0)], []),  # 18 pads
    ([(-5, -1, 3.5, 0.5, 0), (5, -1, 3.5, 0.5, 0)], spikes(0, 2) + [hazard('Saw', 0, 4.5, 10, scale=1.2)]),  # 19
    ([(-6, -2, 3, 0.5, 10), (6, -2, 3, 0.5, -10), (0, 2.5, 4, 0.5, 0)],
     spikes(-7.5, 2) + spikes(7.5, 2) + [hazard('Saw', 0, 6.5, 10, scale=1.2)]),    # 20 everything at once
]


def platforms(n):
    """Arena n's platforms and traps, from ARENAS."""
    shapes, traps = ARENAS[n - 1]
    out = [box('Platform%d' % i, x, y, w, h, rot=rot) for i, (x, y, w, h, rot) in enumerate(shapes)]
    return out + copy.deepcopy(traps)


def bonus_levels():
    for n in range(1, 21):
        bots = level_plan(n)[0]
        write('LevelBonus/LevelBonus_%d.json' % n, {
            'name': 'LevelBonus_%d' % n,
            'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player',
                            'botTemplate': 'Fighters/Bot%d' % n,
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
        'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player', 'botTemplate': 'Fighters/BotEndless',
                        'spawnPointPlayer': [-5, -3.5, 0], 'spawnPointBot': [5, -3.5, 0],
                        'spawnPointEndLess': ['#spawn%d' % i for i in range(len(points))],
                        'totalBots': 1, 'aliveBots': 1}],
        'children': children,
    })


BOSSES = [  # hp, scale, skin, knockback, stronger parts, name, what it does, its steering, heavy weapon
    (50, 2.5, '#7d5ba6', 1.3, {}, 'BRUTUS', 'HE CHARGES!',
     dict(UNSTUCK, speed=14, attackSeconds=1.2, restSeconds=1.6), False),
    (55, 2.7, '#2d6a4f', 1.4, {'LowerLegL': 8, 'LowerLegR': 8}, 'AXEL', 'SWINGS A HEAVY CLUB!', dict(UNSTUCK), True),
    (60, 2.9, '#9d0208', 1.5, {'UpperArmL': 8, 'UpperArmR': 8}, 'FURIA', 'RAGES AT HALF HEALTH!',
     dict(UNSTUCK, phaseTwoBelow=0.5, phaseTwoSpeed=13), False),
    (65, 3.1, '#1d3557', 1.6, {'UpperArmL': 8, 'UpperArmR': 8, 'LowerLegL': 8, 'LowerLegR': 8}, 'GOLIATH',
     'CHARGES, AND RAGES AT HALF HEALTH!', dict(UNSTUCK, speed=12, attackSeconds=1.5, restSeconds=1.5,
                                                phaseTwoBelow=0.5, phaseTwoSpeed=16), False),
]
# Each boss's own arena: platforms as in ARENAS, then traps.
BOSS_ARENAS = [
    ([(-6.5, -1, 3, 0.5, 0), (6.5, -1, 3, 0.5, 0)], []),
    ([(0, 0.5, 6, 0.5, 0)], spikes(-7.5, 2) + spikes(7.5, 2)),
    ([(-6, 0.5, 3, 0.5, 0), (6, 0.5, 3, 0.5, 0), (0, 3.5, 3, 0.5, 0)], [hazard('Saw', 0, 7, 10, scale=1.3)]),
    ([(-6, 0, 3, 0.5, 0), (6, 0, 3, 0.5, 0), (0, 4, 4, 0.5, 0)],
     [hazard('Saw', -7.8, 6, 10, scale=1.4), hazard('Saw', 7.8, 6, 10, scale=1.4)]),
]


def level_plan(n):
    """Bonus level n (1-20): how many bots in a row, each one's hit points and how it fights: a bot more
    every five levels, each a little tougher every four."""
    bots = 1 + (n - 1) // 5
    hp = (12, 15, 18, 20, 22)[min(5, 1 + (n - 1) // 4) - 1]
    return bots, hp, dict(UNSTUCK)


def fighters():
    write('Fighters/Player.json', fighter('player', 150, 2.0))
    for n in range(1, 21):
        bots, hp, brain = level_plan(n)
        write('Fighters/Bot%d.json' % n, fighter('bot', hp, 2.0, brain=brain))
    write('Fighters/BotEndless.json', fighter('bot', 10, 2.0, brain=dict(UNSTUCK)))
    for i, (hp, scale, skin, knock, strong, name, trait, brain, heavy) in enumerate(BOSSES, 1):
        boss = fighter('bot', hp, scale, (skin, knock, strong), brain=brain)
        # The boss's name and what it does ride above its health bar for the whole fight.
        bar = next(c for c in boss['children'] if c['name'] == 'HealthBar')
        bar['children'] += [
            {'name': 'BossName', 'transform': {'position': [0, 0.95]}, 'components': [
                {'type': 'TextMesh', 'text': 'BOSS %d: %s' % (i, name), 'size': 0.6, 'color': skin,
                 'outlineWidth': 0.07, 'outlineColor': '#ffffff', 'align': 'Center', 'sortingOrder': 22}]},
            {'name': 'BossTrait', 'transform': {'position': [0, 1.5]}, 'components': [
                {'type': 'TextMesh', 'text': trait, 'size': 0.36, 'color': '#1e232d', 'outlineWidth': 0.05,
                 'outlineColor': '#ffffff', 'align': 'Center', 'sortingOrder': 22}]}]
        if heavy:
            # The club in its hand from the start, heavier than any bot's.
            for obj in walk(boss):
                if obj.get('id') == 'botWeapon1':
                    obj['active'] = True
                    component(obj, 'StickManPartLvBonus')['power'] = 14
        boss['name'] = 'Boss%d' % i
        write('Fighters/Boss%d.json' % i, boss)


def walk(obj):
    yield obj
    for child in obj.get('children', []):
        yield from walk(child)


def boss_palette(i):
    """A boss arena's colours: a dark, dusky sky of the boss's own hue over black rock."""
    skin = BOSSES[i - 1][2]
    r, g, b = (int(skin[k:k + 2], 16) for k in (1, 3, 5))
    sky = '#%02x%02x%02x' % tuple(int(c * 0.35 + 255 * 0.45) for c in (r, g, b))
    return sky, '#23202a'


def boss_arena(i):
    """Boss i's arena: its platforms and traps."""
    shapes, traps = BOSS_ARENAS[i - 1]
    out = [box('Platform%d' % n, x, y, w, h, rot=rot) for n, (x, y, w, h, rot) in enumerate(shapes)]
    out += copy.deepcopy(traps)
    return out


def boss_levels():
    for i in range(1, 5):
        write('LevelsBonusBoss/LevelBonusBoss_%d.json' % i, {
            'name': 'LevelBonusBoss_%d' % i,
            'components': [{'type': 'LevelBonus', 'playerTemplate': 'Fighters/Player',
                            'botTemplate': 'Fighters/Boss%d' % i,
                            'spawnPointPlayer': [-5, -3, 0], 'spawnPointBot': [5, -2, 0],
                            'totalBots': 1, 'aliveBots': 1}],
            'children': arena(i, extra=boss_arena(i), colours=boss_palette(i)),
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
